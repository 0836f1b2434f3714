#pragma once

#include "view/render/mesh/RendererBase.h"

namespace lumetra {

struct TextLayout;

/// One line in the `LabelFont`.
struct Label {
    QString text;
    MetricCoord position;
    /// The height of a capital, in millimetres.
    float size = 1;
    float rotation = 0;
    /// The point of the text that lies on `position`. `Qt::AlignBottom` is below the descenders, `Qt::AlignTop` the top
    /// of the capitals.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignBaseline;
    Color color;
    float depth = 0;

    float width() const;
};

/// Builds texts, which are painted over the shapes and lines of their depth.
class TextRenderer : public RendererBase {
public:
    explicit TextRenderer(Drawing& drawing) : RendererBase(drawing, DrawOrder::Stage::Texts) {}

    /// A text of the board, from the outlines that the Gerber files hold.
    void renderText(const TextLayout& layout, float depth, Color color);
    /// Nothing when the position is not finite.
    void renderLabel(const Label& label);
};

} // namespace lumetra
