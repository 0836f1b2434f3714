#pragma once

#include "model/layers/Color.h"
#include "view/render/mesh/Drawing.h"

class QTransform;

namespace lumetra {

struct FilledOutline;
struct Triangulation;

/// What the mesh builders share: the few primitives that everything is made of, added to one drawing.
///
/// Lengths are millimetres, angles are degrees counter-clockwise, and a smaller depth lies in front.
class RendererBase {
public:
    /// Nothing is drawn thinner than twice this many pixels, so nothing vanishes from a distant view.
    static constexpr float HAIRLINE_RADIUS = 0.5f;

protected:
    struct Box {
        MetricCoord center;
        MetricCoord halfSize;
        /// The direction of the box's own x axis, of length 1.
        MetricCoord axis{1, 0};
        /// As in `MeshVertex`.
        float corner = 0;
        float minimumRadius = HAIRLINE_RADIUS;
    };

    RendererBase(Drawing& drawing, DrawOrder::Stage stage) : m_drawing(drawing), m_stage(stage) {}

    static MetricCoord direction(float angle);

    void addBox(const Box& box, float depth, Color color);
    /// A band without end caps along `path`, whose points lie on a circle about `center`.
    void addBand(MetricCoord center, const CoordList& path, float halfWidth, float depth, Color color);
    /// With a hard edge, which a line drawn along it is expected to cover.
    void addFill(const Triangulation& fill, float depth, Color color);
    /// `placement` may move, turn, mirror and scale evenly.
    void addOutline(const FilledOutline& outline, const QTransform& placement, float depth, Color color);

private:
    Drawing& m_drawing;
    DrawOrder::Stage m_stage;
};

} // namespace lumetra
