#pragma once

#include <array>
#include <optional>

// The main window's layout arithmetic, in twips. W and H are the window's outer size (frame,
// title and menu bar included). Control positions are relative to the client area; only the
// window's own position is on the screen.

enum class WindowState { Normal, Maximised, Minimised };

constexpr int kMinimumWindowWidth = 11820;
constexpr int kListRows = 27;  // rows of the list column, one page
constexpr int kLastListRow = kListRows - 1;

// The figures that depend on whether the banner strip is shown.
struct BannerFigures {
    int playerHeightAllowance;  // player height = floor(H) - this
    int playerLeft;
    int playerTop;
    int minimumHeight;
    int logoTopAllowance;  // logo top = H/2 - this
    int fillerAllowance;   // Label4 height = floor(H) - this + 210
};
BannerFigures bannerFigures(bool bannerRemoved);

struct TwipsRect {
    int left, top, width, height;
};

// The logo sits at half the window size, so its position keeps the half twip.
struct TwipsPoint {
    double left, top;
};

// One layout pass for the outer size W x H. The caller applies it in this order:
//  1. move and size the player to `player`;
//  2. if a width or height is requested, resize the window to it; the resize runs a nested
//     pass, which puts the player right for the new size;
//  3. apply the rest, which already describes the size after the minimum is enforced.
struct LayoutPass {
    TwipsRect player;                    // from W x H as read, before the minimum
    std::optional<int> requestedWidth;   // present when W is below the minimum
    std::optional<int> requestedHeight;  // present when H is below the minimum
    TwipsPoint logo;                     // Pic1
    int buttonsTop;                      // P1 ... P72 and Label1
    int tipWidth;                        // Label1
    int columnLeft;                      // Label3, Label2, Label4, leftlist, Label5
    int fillerHeight;                    // Label4
};

// nullopt when the window is minimised: a minimised window keeps its layout untouched.
// Below the minimum the player's figures can be zero or negative until the nested pass.
std::optional<LayoutPass> layoutPass(double W, double H, bool bannerRemoved, WindowState state);

// Tops of the list column; only the banner toggle moves them.
struct ColumnTops {
    int Label5, Label3, Label2, Label4;
    std::array<int, kListRows> leftlist;
};

// What the banner toggle changes. The caller applies it in this order: set the check mark of
// jjmode to `bannerRemoved` and show Image1 and Image2 when it is false; move the window to
// `windowPosition`; resize the window to `newHeight`, then to `newWidth` (each resize runs a
// nested pass); apply `layout` (player, logo, buttons, Label4 height; it agrees with the
// nested pass); move the column to `tops`.
struct BannerToggle {
    bool bannerRemoved;
    std::optional<TwipsPoint> windowPosition;  // on the screen; only when removing
    std::optional<int> newWidth;               // only when restoring
    int newHeight;
    LayoutPass layout;  // for the size after the change
    ColumnTops tops;
};

// The top-banner toggle for a window of outer width W. It removes the banner from a normal
// window that shows it, brings it back to a normal window on a screen wider than 15000 twips,
// and otherwise does nothing (nullopt).
std::optional<BannerToggle> bannerToggle(bool bannerRemoved, WindowState state,
                                         int screenWidthTwips, double W, const ColumnTops& tops);

// The restore command runs the banner toggle when, once restored, the window is normal and
// the banner is removed.
bool restoreRunsBannerToggle(WindowState stateAfterRestore, bool bannerRemoved);

// A screen this narrow starts with the banner removed.
bool narrowScreen(int screenWidthTwips);
