/*
 * Feeds contours to the GLU tessellator and collects the triangles it reports. The tessellator
 * hands a pointer to one `Run` to the vertex, crossing and error callbacks, which share their
 * state through it. Equal points are merged on the way, and an error discards the whole result.
 */
#include "view/render/mesh/Triangulation.h"

#include "base/PcbLog.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>
#include <map>

namespace lumetra {
namespace {

struct Run {
    /// The tessellator keeps pointers to these, so they must not move.
    std::deque<std::array<GLdouble, 3>> vertices;
    // Finds the index of a point already stored. A NaN would break the order of the keys, which is
    // one reason why `triangulate` checks its input first.
    std::map<std::pair<float, float>, quint32> indices;
    Triangulation result;
    bool failed = false;
};

// Called once per triangle corner. A square split into two triangles makes six calls but stores
// four points and six indices. Points are compared after narrowing to float, so doubles that round
// to the same floats share an index.
void onVertex(const GLdouble* vertex, Run* run) {
    const MetricCoord point{float(vertex[0]), float(vertex[1])};
    const auto [entry, isNew] = run->indices.try_emplace({point.x, point.y}, quint32(run->result.points.size()));
    if (isNew)
        run->result.points.push_back(point);
    run->result.triangles.push_back(entry->second);
}

// Contours that cross need a vertex that was not in the input. It is stored in the run so that it
// outlives this call; the blending weights go unused because vertices carry nothing but
// coordinates.
void onCrossing(const GLdouble* point, void**, const GLfloat*, void** vertex, Run* run) {
    *vertex = run->vertices.emplace_back(std::array{point[0], point[1], 0.0}).data();
}

void onError(GLenum error, Run* run) {
    PcbLog::d("ShapeRenderer", "Triangulation Exception{0}",
              QString(reinterpret_cast<const char*>(gluErrorString(error))));
    run->failed = true;
}

/// Asking for edge flags makes the tessellator give plain triangles in place of fans and strips.
void onEdgeFlag(GLboolean) {}

template <typename Function>
void setCallback(GLUtesselator* tessellator, GLenum event, Function* function) {
    // The cast hides the signature from the compiler, so each function must match by hand the one
    // that GLU defines for its event.
    gluTessCallback(tessellator, event, reinterpret_cast<void (*)()>(function));
}

bool isFinite(const CoordList& contour) {
    return std::ranges::all_of(contour, [](MetricCoord p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

} // namespace

Triangulation triangulate(std::span<const CoordList> contours, Triangulation::FillRule rule) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    if (!tessellator || !std::ranges::all_of(contours, isFinite))
        return {};

    setCallback(tessellator, GLU_TESS_VERTEX_DATA, onVertex);
    setCallback(tessellator, GLU_TESS_COMBINE_DATA, onCrossing);
    setCallback(tessellator, GLU_TESS_ERROR_DATA, onError);
    setCallback(tessellator, GLU_TESS_EDGE_FLAG, onEdgeFlag);
    // A fixed normal spares the tessellator from deriving one from the points, and makes the
    // triangles counter-clockwise whichever way the contours run.
    gluTessNormal(tessellator, 0, 0, 1);
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE,
                    rule == Triangulation::FillRule::EvenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);

    Run run;
    gluTessBeginPolygon(tessellator, &run);
    for (const CoordList& contour : contours) {
        gluTessBeginContour(tessellator);
        for (const MetricCoord point : contour) {
            // Passed twice, as the position and as the data that `onVertex` gets back.
            GLdouble* vertex = run.vertices.emplace_back(std::array<GLdouble, 3>{point.x, point.y, 0}).data();
            gluTessVertex(tessellator, vertex, vertex);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    return run.failed ? Triangulation{} : std::move(run.result);
}

} // namespace lumetra
