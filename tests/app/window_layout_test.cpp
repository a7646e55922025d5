#include "config/tense_window_layout.h"

#include <gtest/gtest.h>

namespace flexin::config {
namespace {

using Layout = TenseWindowPlaces;

// Every window 100 x 50, spread far out of each other's way.
Layout Spread() {
    Layout layout{};
    for (std::size_t i = 0; i < layout.size(); ++i) {
        layout[i].left = static_cast<std::int16_t>(1000 + 200 * i);
        layout[i].width = 100;
        layout[i].height = 50;
    }
    return layout;
}

TEST(ResolveOverlaps, MovesCoveredCornersWithTheirColumn) {
    Layout layout = Spread();
    // A column at left 100: windows 0, 1, 2 (tops 0, 60, 120); window 3 at
    // left 0 now reaches to 150 and covers the corner of window 1 only.
    layout[0].left = 100, layout[0].top = 0;
    layout[1].left = 100, layout[1].top = 60;
    layout[2].left = 100, layout[2].top = 120;
    layout[3].left = 0, layout[3].top = 40, layout[3].width = 150, layout[3].height = 30;
    // Corner exactly on the edge counts as inside.
    layout[4].left = 600, layout[4].top = 500, layout[4].width = 40;
    layout[5].left = 640, layout[5].top = 550;
    // Window 6 first pushes 7 aside, then 8 pushes 6 onto 7 again.
    layout[6].left = 300, layout[6].top = 300;
    layout[7].left = 350, layout[7].top = 300;
    layout[8].left = 200, layout[8].top = 300, layout[8].width = 120;
    ResolveOverlaps(layout);
    const struct {
        std::size_t window;
        int left;
    } expected[] = {
        {0, 100},            // earlier window of the column keeps its place
        {1, 160}, {2, 160},  // later window of the same column follows
        {3, 0},   {5, 650}, {6, 330}, {7, 440}, {8, 200},
    };
    for (const auto& e : expected) EXPECT_EQ(layout[e.window].left, e.left) << "window " << e.window;
}

TEST(ScalePlaces, PlacesGrowWithTheLargestGrowthOfASize) {
    Layout before = Spread();
    before[4].top = 30;
    Layout after = before;
    after[0].width = 150;  // widths grow by 1.5 at most
    after[1].width = 120;
    after[2].height = 100;  // heights by 2
    ScalePlaces(before, after);
    EXPECT_EQ(after[1].left, 1800);  // 1200 * 1.5
    EXPECT_EQ(after[4].left, 2700);  // 1800 * 1.5
    EXPECT_EQ(after[4].top, 60);     // 30 * 2
    EXPECT_EQ(after[0].width, 150);  // sizes stay as they are
}

// A window the user sized neither sets the scale nor keeps its pixels: it
// grows by the scale of the others, so a smaller font shrinks it too.
TEST(ScalePlaces, UserSizedWindowFollowsTheOthers) {
    Layout before = Spread();
    before[3].sizedByUser = true;
    before[3].width = 400;
    Layout after = before;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i != 3) after[i].width = 50, after[i].height = 25;
    ScalePlaces(before, after);
    EXPECT_EQ(after[3].width, 200);
    EXPECT_EQ(after[3].height, 25);
    EXPECT_EQ(after[3].left, 800);  // 1600 * 0.5
}

TEST(ScalePlaces, NoSizesNoChange) {
    const Layout before{};
    Layout after = Spread();
    const Layout unchanged = after;
    ScalePlaces(before, after);
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].left, unchanged[i].left);
}

// The IPA view doubles each window's lines: a column packed tight stays
// clear with its IPA, and switching back gives every top back exactly.
TEST(DoubleTops, StayClearAndComeBack) {
    Layout layout = Spread();
    const std::int16_t lines[] = {6, 1, 8};  // of 12 px, a 26 px title
    std::int16_t top = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        layout[i].left = 0, layout[i].top = top, layout[i].height = static_cast<std::int16_t>(lines[i] * 12 + 26);
        top = static_cast<std::int16_t>(top + layout[i].height + 1);
    }
    const Layout plain = layout;
    DoubleTops(layout);
    for (std::size_t i = 0; i < 3; ++i) layout[i].height = static_cast<std::int16_t>(lines[i] * 24 + 26);
    for (std::size_t i = 0; i + 1 < 3; ++i) EXPECT_LT(layout[i].top + layout[i].height, layout[i + 1].top) << i;
    HalveTops(layout);
    for (std::size_t i = 0; i < layout.size(); ++i) EXPECT_EQ(layout[i].top, plain[i].top) << i;
}

}  // namespace
}  // namespace flexin::config
