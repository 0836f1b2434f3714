/*
 * Times one `findPath` call between the two test points of a freshly built grid, then logs the
 * figures and a text picture of the result.
 */
#include "editor/autoroute/AutoRouteTester.h"

#include "base/PcbLog.h"
#include "editor/autoroute/GridManager.h"

#include <QElapsedTimer>

namespace lumetra::AutoRouteTester {
namespace {

constexpr auto LOGTAG = "AutoRouteTester";

QString pictureOf(const GridManager& manager, const std::vector<QPoint>& path) {
    const Grid& grid = manager.grid();
    QString picture = "\n";
    // Starts with the highest y, so that y grows upwards in the picture.
    for (int y = grid.height() - 1; y >= 0; --y) {
        for (int x = 0; x < grid.width(); ++x)
            picture += grid.cost({x, y}) > 0 ? QLatin1String(" .") : QLatin1String(" *");
        picture += '\n';
    }

    const auto mark = [&](QPoint cell, QChar sign) {
        const qsizetype row = grid.height() - 1 - cell.y();
        const qsizetype column = 2 * qsizetype(cell.x()) + 1;
        // Skips the leading newline, then whole rows of two characters per cell plus a newline. In
        // a grid 3 wide and 2 high, cell (1, 0) lies in row 1 at column 3, so its sign goes to 1 +
        // 1 * 7 + 3 = 11.
        picture[1 + row * (2 * qsizetype(grid.width()) + 1) + column] = sign;
    };
    for (const QPoint cell : path)
        mark(cell, '@');
    // Both ends are marked even when the path is empty. The start comes last, so its sign replaces
    // the one from the path.
    mark(manager.testGetEndPoint(), '@');
    mark(manager.testGetStartPoint(), '#');
    return picture;
}

} // namespace

void test() {
    const auto manager = GridManager::build();
    if (!manager) {
        PcbLog::w(LOGTAG, "no route is searched: the raster must give the board from 1 to {0} cells",
                  GridManager::MAX_CELLS);
        return;
    }

    QElapsedTimer stopwatch;
    stopwatch.start();
    const auto path = manager->grid().findPath(manager->testGetStartPoint(), manager->testGetEndPoint());
    const qint64 elapsed = stopwatch.elapsed();

    PcbLog::d(LOGTAG, "grid size: {0} x {1}", manager->grid().width(), manager->grid().height());
    PcbLog::d(LOGTAG, "result points count: {0}", int(path.size()));
    PcbLog::d(LOGTAG, "elapsed millis: {0}", elapsed);
    PcbLog::d(LOGTAG, pictureOf(*manager, path));
}

} // namespace lumetra::AutoRouteTester
