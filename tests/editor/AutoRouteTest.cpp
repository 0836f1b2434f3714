/*
 * Tests the trial route search by what it logs, and the random test data by reading the grid.
 * Board size and raster together decide the number of cells, so they are set before the tester
 * runs or a grid is built.
 */
#include "editor/actions/SettingsChangeAction.h"
#include "editor/autoroute/AutoRouteTester.h"
#include "editor/autoroute/GridManager.h"
#include "support/EditorTest.h"
#include "support/LogCapture.h"

namespace lumetra::test {
namespace {

using AutoRoute = EditorTest;

TEST_F(AutoRoute, LogsTheWayRoundTheElements) {
    SettingsChangeAction::changeBoard(4.5f, 3);
    editor.draw(EditorMode::FILLED_RECTANGLE, {{1, -5}, {2, 1}});
    const LogCapture log;
    AutoRouteTester::test();
    EXPECT_TRUE(log.contains("grid size: 4 x 3"));
    EXPECT_TRUE(log.contains("result points count: 6"));
    // The six route points are the five @ and the #. The rectangle blocks the cells marked *,
    // which forces the way over the top row.
    EXPECT_TRUE(log.contains("\n @ @ @ @\n @ * * .\n # * * .\n")) << log.lines().back();

    // The pad closes the way in the top right corner, so no points are found.
    editor.placePad({3, 3});
    AutoRouteTester::test();
    EXPECT_TRUE(log.contains("result points count: 0"));
}

TEST_F(AutoRoute, StopsAtAGridThatIsEmptyOrHuge) {
    const LogCapture log;
    // On the board of 80 x 50, a raster of 0.001 would give 80,000 x 50,000 cells, while 60 leaves
    // no whole cell in the height.
    for (const float raster : {0.001f, 60.f}) {
        settings.setRasterSize(raster);
        AutoRouteTester::test();
    }
    EXPECT_EQ(log.count("no route is searched"), 2);
    EXPECT_FALSE(log.contains("grid size"));
}

TEST_F(AutoRoute, RandomTestDataLeavesAboutSevenCellsInTenFree) {
    SettingsChangeAction::changeBoard(100, 100);
    settings.setRasterSize(0.5f);
    auto manager = GridManager::build();
    ASSERT_TRUE(manager);
    manager->fillTilesWithRandomizedTEstData();
    const Grid& grid = manager->grid();
    int free = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const float cost = grid.cost({x, y});
            ASSERT_TRUE(cost == Grid::FREE || cost == Grid::BLOCKED) << cost;
            free += cost == Grid::FREE;
        }
    }
    // 40,000 cells: the share lies far inside these bounds unless the split is wrong.
    EXPECT_NEAR(double(free) / (grid.width() * grid.height()), 0.7, 0.03);
}

} // namespace
} // namespace lumetra::test
