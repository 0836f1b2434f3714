/*
 * Finds the cheapest route over the grid with Dijkstra's algorithm, stepping to the four direct
 * neighbours of a cell. Both ends have to be walkable, and an empty path means that there is no
 * route.
 */
#include "editor/autoroute/Grid.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace lumetra {

bool Grid::contains(QPoint cell) const {
    return cell.x() >= 0 && cell.x() < m_width && cell.y() >= 0 && cell.y() < m_height;
}

void Grid::fill(QRect cells, float cost) {
    // Clips to the grid; a rectangle wholly outside becomes empty and fills nothing.
    cells &= QRect(0, 0, m_width, m_height);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x)
            setCost({x, y}, cost);
    }
}

std::vector<QPoint> Grid::findPath(QPoint start, QPoint end) const {
    if (!isWalkable(start) || !isWalkable(end))
        return {};

    struct Candidate {
        float total;
        QPoint cell;
        // Turned round on purpose: `std::priority_queue` serves the largest element first, and
        // here that must be the lowest total.
        bool operator<(const Candidate& other) const { return total > other.total; }
    };
    constexpr float unreached = std::numeric_limits<float>::infinity();
    std::vector<float> totals(m_tiles.size(), unreached);
    std::vector<QPoint> cameFrom(m_tiles.size());
    std::priority_queue<Candidate> open;
    totals[indexOf(start)] = 0;
    open.push({0, start});

    while (!open.empty() && open.top().cell != end) {
        const Candidate current = open.top();
        open.pop();
        for (const QPoint step : {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)}) {
            const QPoint next = current.cell + step;
            if (!isWalkable(next))
                continue;
            // Entering a cell costs its own value, so the start is free: entering cells of cost 1
            // and 3 totals 4.
            const float total = current.total + cost(next);
            // A cell may be queued again with a lower total. Its older entry stays behind and
            // improves nothing when it comes up later.
            if (total < totals[indexOf(next)]) {
                totals[indexOf(next)] = total;
                cameFrom[indexOf(next)] = current.cell;
                open.push({total, next});
            }
        }
    }
    // The end cell is never popped, so an empty queue means it was not reached.
    if (open.empty())
        return {};

    // Walks back from the end; if start and end coincide, the path is that one cell.
    std::vector<QPoint> path{end};
    while (path.back() != start)
        path.push_back(cameFrom[indexOf(path.back())]);
    std::ranges::reverse(path);
    return path;
}

} // namespace lumetra
