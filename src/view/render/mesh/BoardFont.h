#pragma once

#include "base/Service.h"
#include "view/render/mesh/FilledOutline.h"

#include <unordered_map>

namespace lumetra {

struct GerberLetter;

/// The glyphs of board texts, each triangulated once.
class BoardFont : public Service<BoardFont> {
public:
    /// In glyph units.
    const FilledOutline& outlineOf(const GerberLetter& glyph);

private:
    std::unordered_map<const GerberLetter*, FilledOutline> m_outlines;
};

} // namespace lumetra
