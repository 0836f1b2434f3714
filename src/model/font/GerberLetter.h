#pragma once

#include "base/Json.h"
#include "model/geometry/ContainerRectangle.h"

namespace lumetra {

/// One filled region of a letter. Each contour is a move to its first point and straight edges through the others.
struct RegionBlock {
    std::vector<CoordList> contours;
    /// False for a hole in another region. The letters that come with the application have none: their holes are cut
    /// into the contour around them.
    bool isMainRegion = true;
};

/// One glyph, in glyph units with y upwards.
struct GerberLetter {
    int asciiCode = 0;
    QString letter;
    /// The advance to the next character.
    int width = 0;
    /// The main regions first, then the holes.
    std::vector<RegionBlock> regions;
    /// Nothing for a blank.
    std::optional<ContainerRectangle> bounds;

    /// From an entry of the glyph table; actions that cannot be read are left out.
    static GerberLetter fromJson(const json::object& entry);
};

} // namespace lumetra
