#include "app/window_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The banner comes back only on a screen wider than this; start-up removes it only on a
// narrower one, so a screen exactly this wide keeps whichever state it has.
constexpr int kBannerScreenWidth = 15000;
// The list column moves up by the banner's height when the banner goes.
constexpr int kColumnShift = 2020;

int floorTwips(double twips)
{
    return static_cast<int>(std::floor(twips));
}

}  // namespace

BannerFigures bannerFigures(bool bannerRemoved)
{
    if (bannerRemoved) return {1880, 50, 50, 8400, 2020, 8400};
    return {3900, 40, 2060, 10425, 1000, 10425};
}

std::optional<LayoutPass> layoutPass(double W, double H, bool bannerRemoved, WindowState state)
{
    if (state == WindowState::Minimised) return std::nullopt;
    const BannerFigures figures = bannerFigures(bannerRemoved);
    LayoutPass pass{};
    pass.player = {figures.playerLeft, figures.playerTop, floorTwips(W) - 3105,
                   floorTwips(H) - figures.playerHeightAllowance};
    if (W < kMinimumWindowWidth) {
        pass.requestedWidth = kMinimumWindowWidth;
        W = kMinimumWindowWidth;
    }
    if (H < figures.minimumHeight) {
        pass.requestedHeight = figures.minimumHeight;
        H = figures.minimumHeight;
    }
    pass.logo = {W / 2 - 3000, H / 2 - figures.logoTopAllowance};
    pass.buttonsTop = floorTwips(H) - 1780;
    pass.tipWidth = floorTwips(W) - 5325;
    pass.columnLeft = floorTwips(W) - 3000;
    pass.fillerHeight = floorTwips(H) - figures.fillerAllowance + 210;
    return pass;
}

std::optional<BannerToggle> bannerToggle(bool bannerRemoved, WindowState state,
                                         int screenWidthTwips, double W, const ColumnTops& tops)
{
    if (state != WindowState::Normal) return std::nullopt;
    if (bannerRemoved && screenWidthTwips <= kBannerScreenWidth) return std::nullopt;

    BannerToggle toggle{};
    toggle.bannerRemoved = !bannerRemoved;
    // Either way the window drops to the new state's minimum height.
    toggle.newHeight = bannerFigures(toggle.bannerRemoved).minimumHeight;
    toggle.tops = tops;
    int shift = kColumnShift;
    if (toggle.bannerRemoved) {
        toggle.windowPosition = TwipsPoint{30, 30};
        toggle.tops.Label5 = 50;
        toggle.tops.Label3 = 50;
        shift = -kColumnShift;
    } else {
        toggle.newWidth = kMinimumWindowWidth;
        toggle.tops.Label5 = 990;
        toggle.tops.Label3 = 2070;
    }
    toggle.tops.Label2 += shift;
    toggle.tops.Label4 += shift;
    for (int& top : toggle.tops.leftlist) top += shift;

    // The nested pass of the height change keeps the width at least at its minimum.
    const double newW = toggle.newWidth.value_or(std::max<double>(W, kMinimumWindowWidth));
    toggle.layout = *layoutPass(newW, toggle.newHeight, toggle.bannerRemoved, WindowState::Normal);
    return toggle;
}

bool restoreRunsBannerToggle(WindowState stateAfterRestore, bool bannerRemoved)
{
    return stateAfterRestore == WindowState::Normal && bannerRemoved;
}

bool narrowScreen(int screenWidthTwips)
{
    return screenWidthTwips < kBannerScreenWidth;
}
