// The stored window placement and the window's geometry, both ways.

#include <gtest/gtest.h>

#include "mainwnd/WindowPlacement.h"

namespace {

const std::vector<PlacementRect> kScreens = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};

TEST(WindowPlacementTest, RoundTripKeepsGeometryAndState) {
    struct Case {
        WindowGeometry closing;
        bool restoreToMaximized;
        UINT storedShow;
        bool reopensMaximized;
    } cases[] = {
        {{{100, 80, 900, 700}, false, false}, false, kSwShowNormal, false},
        {{{100, 80, 900, 700}, true, false}, false, kSwShowMaximized, true},
        {{{2000, 50, 2800, 600}, false, true}, false, kSwShow, false},            // minimised from normal
        {{{100, 80, 900, 700}, false, true}, true, kSwShowMaximized, true},       // minimised after maximised
    };
    for (const Case& c : cases) {
        const WINDOWPLACEMENT p = PlacementFromGeometry(c.closing, c.restoreToMaximized);
        EXPECT_EQ(p.showCmd, c.storedShow);
        EXPECT_EQ(p.length, sizeof(WINDOWPLACEMENT));
        WindowGeometry back;
        ASSERT_TRUE(GeometryFromPlacement(p, -1, kScreens, back));
        EXPECT_EQ(back.normal, c.closing.normal);
        EXPECT_EQ(back.maximized, c.reopensMaximized);
        EXPECT_FALSE(back.minimized) << "a window never comes back minimised";
    }
}

TEST(WindowPlacementTest, PositionOutsideEveryScreenMovesOntoThePrimary) {
    WINDOWPLACEMENT p = PlacementFromGeometry({{5000, 3000, 5800, 3600}, false, false}, false);
    WindowGeometry g;
    ASSERT_TRUE(GeometryFromPlacement(p, -1, kScreens, g));
    EXPECT_EQ(g.normal, (PlacementRect{0, 0, 800, 600}));

    p = PlacementFromGeometry({{-9000, -9000, -5000, 2000}, false, false}, false);  // too large, off-screen
    ASSERT_TRUE(GeometryFromPlacement(p, -1, kScreens, g));
    EXPECT_EQ(g.normal, (PlacementRect{0, 0, 1920, 1080}));

    p = PlacementFromGeometry({{3000, 100, 3500, 500}, false, false}, false);  // on the second screen: kept
    ASSERT_TRUE(GeometryFromPlacement(p, -1, kScreens, g));
    EXPECT_EQ(g.normal, (PlacementRect{3000, 100, 3500, 500}));
}

TEST(WindowPlacementTest, CallersShowCommandAndEmptyRecords) {
    WINDOWPLACEMENT p = PlacementFromGeometry({{10, 10, 500, 400}, true, false}, false);
    WindowGeometry g;
    ASSERT_TRUE(GeometryFromPlacement(p, kSwShowNormal, kScreens, g));
    EXPECT_TRUE(g.maximized) << "SW_SHOWNORMAL keeps the stored show command";
    ASSERT_TRUE(GeometryFromPlacement(p, kSwRestore, kScreens, g));
    EXPECT_FALSE(g.maximized) << "another show command replaces it";
    p.rcNormalPosition = {10, 10, 10, 400};
    EXPECT_FALSE(GeometryFromPlacement(p, -1, kScreens, g));
}

}  // namespace
