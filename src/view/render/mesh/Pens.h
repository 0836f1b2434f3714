#pragma once

#include "view/render/mesh/LineRenderer.h"
#include "view/render/mesh/ShapeRenderer.h"
#include "view/render/mesh/TextRenderer.h"

namespace lumetra {

/// The three builders on one drawing, as the base of whatever draws with them all.
class Pens {
public:
    explicit Pens(Drawing& drawing) : m_shapes(drawing), m_lines(drawing), m_texts(drawing) {}

protected:
    ShapeRenderer m_shapes;
    LineRenderer m_lines;
    TextRenderer m_texts;
};

} // namespace lumetra
