/*
 * Checks the window layout arithmetic, in twips, as plain function calls with no window made.
 * layoutPass turns a window size, banner flag and window state into positions, or into nothing for
 * a minimised window. bannerToggle flips the banner and returns the new size, column tops and a
 * complete layout, which must equal what layoutPass gives for that size. The tests therefore share
 * the two minimum-size layouts, and feed the tops from a removal into the following restore.
 */
#include "app/window_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

// Above 15000, so bannerToggle is willing to bring the banner back.
constexpr int kWideScreen = 19200;  // 1280 pixels

// The tuple gives the struct an equality to compare with. A member not listed here is not checked
// by any test that compares through it.
auto fields(const LayoutPass& p)
{
    return std::tuple(p.player.left, p.player.top, p.player.width, p.player.height,
                      p.requestedWidth, p.requestedHeight, p.logo.left, p.logo.top, p.buttonsTop,
                      p.tipWidth, p.columnLeft, p.fillerHeight);
}

auto fields(const ColumnTops& t)
{
    return std::tuple(t.Label5, t.Label3, t.Label2, t.Label4, t.leftlist);
}

// The column with the banner shown. Rows are 225 apart, so row 2 lies at 2295 + 450 = 2745.
ColumnTops designedTops()
{
    ColumnTops tops{990, 2070, 8370, 8370, {}};
    for (int i = 0; i < kListRows; ++i) tops.leftlist[i] = 2295 + 225 * i;
    return tops;
}

// Layout at 11820 x 10425. The player is 11820 - 3105 = 8715 wide and 10425 - 3900 = 6525 high.
// The two empty members mean that no other window size is requested.
const LayoutPass kMinimumShown{
    {40, 2060, 8715, 6525}, {}, {}, {2910, 4212.5}, 8645, 6495, 8820, 210};
// Layout at 11820 x 8400. Without the banner only 1880 is taken off the height, so the player is
// 8400 - 1880 = 6520 high, almost as before, though the window is 2025 shorter.
const LayoutPass kMinimumRemoved{{50, 50, 8715, 6520}, {}, {}, {2910, 2180}, 6620, 6495, 8820, 210};

}  // namespace

TEST(LayoutPass, FiguresForEachSizeAndBannerState)
{
    const std::nullopt_t none = std::nullopt;
    const struct {
        const char* name;
        // Doubles, because one case passes fractional sizes: 12345.5 - 3105 = 9240.5 floors to a
        // player width of 9240, while the logo's left stays 12345.5 / 2 - 3000 = 3172.75.
        double W, H;
        bool bannerRemoved;
        WindowState state;
        // Width and height are requested independently, each only when below its minimum. The
        // minimum height depends on the banner: 9000 requests 10425 with it shown, but nothing
        // with it removed, where 8400 is enough.
        LayoutPass expected;
    } cases[] = {
        {"minimum, banner shown", 11820, 10425, false, WindowState::Normal, kMinimumShown},
        {"minimum, banner removed", 11820, 8400, true, WindowState::Normal, kMinimumRemoved},
        {"bigger, banner shown",
         20000,
         15000,
         false,
         WindowState::Normal,
         {{40, 2060, 16895, 11100}, none, none, {7000, 6500}, 13220, 14675, 17000, 4785}},
        {"bigger, banner removed",
         20000,
         15000,
         true,
         WindowState::Normal,
         {{50, 50, 16895, 13120}, none, none, {7000, 5480}, 13220, 14675, 17000, 6810}},
        {"maximised lays out as normal",
         20000,
         15000,
         false,
         WindowState::Maximised,
         {{40, 2060, 16895, 11100}, none, none, {7000, 6500}, 13220, 14675, 17000, 4785}},
        // Below the minimum the player still follows the size as read; the rest follows the
        // requested size.
        {"dragged smaller, banner shown",
         9000,
         7000,
         false,
         WindowState::Normal,
         {{40, 2060, 5895, 3100}, 11820, 10425, {2910, 4212.5}, 8645, 6495, 8820, 210}},
        {"dragged smaller, banner removed",
         9000,
         7000,
         true,
         WindowState::Normal,
         {{50, 50, 5895, 5120}, 11820, 8400, {2910, 2180}, 6620, 6495, 8820, 210}},
        {"too short for the banner",
         14000,
         9000,
         false,
         WindowState::Normal,
         {{40, 2060, 10895, 5100}, none, 10425, {4000, 4212.5}, 8645, 8675, 11000, 210}},
        {"tall enough without the banner",
         14000,
         9000,
         true,
         WindowState::Normal,
         {{50, 50, 10895, 7120}, none, none, {4000, 2480}, 7220, 8675, 11000, 810}},
        {"too narrow only",
         11000,
         12000,
         false,
         WindowState::Normal,
         {{40, 2060, 7895, 8100}, 11820, none, {2910, 5000}, 10220, 6495, 8820, 1785}},
        {"fractions floor, the logo keeps them",
         12345.5,
         10500.75,
         false,
         WindowState::Normal,
         {{40, 2060, 9240, 6600}, none, none, {3172.75, 4250.375}, 8720, 7020, 9345, 285}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LayoutPass> pass = layoutPass(c.W, c.H, c.bannerRemoved, c.state);
        // Has to stop the test here, since the next line dereferences the result.
        ASSERT_TRUE(pass.has_value());
        EXPECT_EQ(fields(*pass), fields(c.expected));
    }
}

TEST(LayoutPass, MinimisedWindowIsLeftAlone)
{
    // The sizes lie below, at and above the minimum, so the empty result comes from the state and
    // not from the size.
    for (bool bannerRemoved : {false, true})
        for (auto [W, H] : {std::pair{9000.0, 7000.0}, {11820.0, 10425.0}, {20000.0, 15000.0}}) {
            SCOPED_TRACE(testing::Message() << W << "x" << H << " removed " << bannerRemoved);
            EXPECT_FALSE(layoutPass(W, H, bannerRemoved, WindowState::Minimised).has_value());
        }
}

TEST(BannerToggle, TwiceOnAWideScreenReturnsToTheDesign)
{
    const std::optional<BannerToggle> removed =
        bannerToggle(false, WindowState::Normal, kWideScreen, 11820, designedTops());
    ASSERT_TRUE(removed.has_value());
    EXPECT_TRUE(removed->bannerRemoved);
    ASSERT_TRUE(removed->windowPosition.has_value());
    EXPECT_EQ(removed->windowPosition->left, 30);
    EXPECT_EQ(removed->windowPosition->top, 30);
    EXPECT_EQ(removed->newWidth, std::nullopt);
    EXPECT_EQ(removed->newHeight, 8400);
    EXPECT_EQ(fields(removed->layout), fields(kMinimumRemoved));
    // The shifts differ: Label5 rises by 940, from 990 to 50, and the others by 2020, as in 2295
    // to 275. Label5 and Label3 end at the same top, so restoring has to lower each by its own
    // amount.
    ColumnTops raised{50, 50, 6350, 6350, {}};
    for (int i = 0; i < kListRows; ++i) raised.leftlist[i] = 275 + 225 * i;
    EXPECT_EQ(fields(removed->tops), fields(raised));

    // Takes the raised tops from the removal, so the final comparison proves that the two shifts
    // cancel out exactly.
    const std::optional<BannerToggle> restored =
        bannerToggle(true, WindowState::Normal, kWideScreen, 11820, removed->tops);
    ASSERT_TRUE(restored.has_value());
    EXPECT_FALSE(restored->bannerRemoved);
    // Only removal moves the window; restoring leaves it where it is.
    EXPECT_FALSE(restored->windowPosition.has_value());
    EXPECT_EQ(restored->newWidth, 11820);
    EXPECT_EQ(restored->newHeight, 10425);
    EXPECT_EQ(fields(restored->layout), fields(kMinimumShown));
    EXPECT_EQ(fields(restored->tops), fields(designedTops()));
}

TEST(BannerToggle, RemovingKeepsTheWidthRestoringReturnsToTheDesignedSize)
{
    const std::optional<BannerToggle> removed =
        bannerToggle(false, WindowState::Normal, kWideScreen, 20000, designedTops());
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->newWidth, std::nullopt);
    // Width figures follow the kept 20000, such as 20000 - 3105 = 16895, while height figures are
    // those of the 8400 minimum.
    const LayoutPass wideRemoved{
        {50, 50, 16895, 6520}, {}, {}, {7000, 2180}, 6620, 14675, 17000, 210};
    EXPECT_EQ(fields(removed->layout), fields(wideRemoved));

    const std::optional<BannerToggle> restored =
        bannerToggle(true, WindowState::Normal, kWideScreen, 20000, removed->tops);
    ASSERT_TRUE(restored.has_value());
    // The 20000 passed in is dropped, and the layout is worked out for 11820 x 10425.
    EXPECT_EQ(restored->newWidth, 11820);
    EXPECT_EQ(fields(restored->layout), fields(kMinimumShown));
}

TEST(BannerToggle, ScreenOf15000TwipsOrLessNeverGetsTheBannerBack)
{
    // Removal works on these screens too; only the way back is closed.
    for (int screen : {15000, 14999, 12000}) {
        SCOPED_TRACE(screen);
        const std::optional<BannerToggle> removed =
            bannerToggle(false, WindowState::Normal, screen, 11820, designedTops());
        ASSERT_TRUE(removed.has_value());
        EXPECT_TRUE(removed->bannerRemoved);
        // The restore command reaches the toggle, which then does nothing.
        EXPECT_TRUE(restoreRunsBannerToggle(WindowState::Normal, removed->bannerRemoved));
        EXPECT_FALSE(bannerToggle(true, WindowState::Normal, screen, 11820, removed->tops));
    }
    // One twip above the limit is enough. Only the presence of a result is checked, so the tops
    // need not be raised ones.
    EXPECT_TRUE(bannerToggle(true, WindowState::Normal, 15001, 11820, designedTops()));
}

TEST(BannerToggle, DoesNothingUnlessTheWindowIsNormal)
{
    // A maximised window still gets a layout from layoutPass, but the toggle refuses it in both
    // directions.
    for (WindowState state : {WindowState::Maximised, WindowState::Minimised})
        for (bool bannerRemoved : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "state " << static_cast<int>(state) << " removed " << bannerRemoved);
            EXPECT_FALSE(bannerToggle(bannerRemoved, state, kWideScreen, 11820, designedTops()));
        }
}

// The screen width is not part of this decision; bannerToggle applies that limit itself.
TEST(WindowCommands, RestoreRunsTheToggleOnlyForARemovedBannerInANormalWindow)
{
    EXPECT_TRUE(restoreRunsBannerToggle(WindowState::Normal, true));
    EXPECT_FALSE(restoreRunsBannerToggle(WindowState::Normal, false));
    EXPECT_FALSE(restoreRunsBannerToggle(WindowState::Maximised, true));
    EXPECT_FALSE(restoreRunsBannerToggle(WindowState::Minimised, true));
}

TEST(WindowCommands, NarrowScreenIsBelow15000Twips)
{
    EXPECT_TRUE(narrowScreen(12000));
    EXPECT_TRUE(narrowScreen(14999));
    // Exactly 15000 is not narrow, yet bannerToggle still refuses to restore the banner there. The
    // two limits differ at this one value and should not be merged.
    EXPECT_FALSE(narrowScreen(15000));
    EXPECT_FALSE(narrowScreen(19200));
}
