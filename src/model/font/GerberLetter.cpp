/*
 * Turns one JSON entry of the glyph table into a letter made of filled regions. The actions are
 * read in order: gerber lines gather points into the contours of the current region, and a command
 * ends it. Only when all regions are known do their boxes tell which are holes, and the box of the
 * whole letter is joined from theirs.
 */
#include "model/font/GerberLetter.h"

#include "base/PcbLog.h"
#include "model/geometry/CoordListHelper.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "GerberLetter";

// A number stored as a fraction, such as 65.0, gives 0, as a missing member does.
int integerOf(const json::object& jo, json::string_view key) {
    const json::value* value = jo.if_contains(key);
    return value && value->is_int64() ? int(value->get_int64()) : 0;
}

// Passes a null parent on, so that lookups can be chained and checked once at the end.
const json::value* memberOf(const json::value* parent, json::string_view key) {
    return parent && parent->is_object() ? parent->get_object().if_contains(key) : nullptr;
}

bool hasText(const json::value& action, json::string_view key, json::string_view text) {
    const json::value* value = memberOf(&action, key);
    return value && value->is_string() && value->get_string() == text;
}

void addPoint(RegionBlock& block, const json::value& action) {
    const json::value* coord = memberOf(&action, "coord");
    const json::value* x = memberOf(coord, "gx");
    const json::value* y = memberOf(coord, "gy");
    if (!x || !x->is_number() || !y || !y->is_number()) {
        PcbLog::d(LOGTAG, "Cannot parse metriccoord or shutter state for gerber line: {0}", json::serialize(action));
        return;
    }
    // A closed shutter starts a new contour: closed, open, open, closed gives one of three points
    // and a second of one. The first point of a region starts one whatever its shutter, so no
    // contour is ever empty.
    if (block.contours.empty() || hasText(action, "shutter", "closed"))
        block.contours.emplace_back();
    block.contours.back().push_back({x->to_number<float>(), y->to_number<float>()});
}

/// A region that is never closed, or has no point, is dropped.
std::vector<RegionBlock> readRegions(const json::array& actions) {
    std::vector<RegionBlock> regions;
    RegionBlock block;
    for (const json::value& action : actions) {
        // Any command but one that turns region mode on ends the region, even one without a region
        // mode; without points there is nothing to end.
        if (hasText(action, "element_type", "gerber_line"))
            addPoint(block, action);
        else if (hasText(action, "element_type", "gerbercommand") && !hasText(action, "regionmode", "on") &&
                 !block.contours.empty())
            regions.push_back(std::exchange(block, {}));
    }
    return regions;
}

ContainerRectangle areaOf(const RegionBlock& block) {
    // Starts at a point of the region, so at least one contour with a point is needed.
    ContainerRectangle area(block.contours.front().front(), 0);
    for (const CoordList& contour : block.contours)
        area = area.combineWith(CoordListHelper::ContainerRectangle(0, contour));
    return area;
}

/// A region whose box lies within that of another is a hole in it.
void putHolesLast(std::vector<RegionBlock>& regions) {
    for (RegionBlock& inner : regions) {
        for (RegionBlock& outer : regions) {
            const ContainerRectangle outerArea = areaOf(outer);
            // The outer box contains the inner one if joining the two leaves it unchanged.
            if (&inner != &outer && outerArea.combineWith(areaOf(inner)) == outerArea) {
                inner.isMainRegion = false;
                outer.isMainRegion = true;
            }
        }
    }
    // Being stable, this keeps the order of the table among the main regions and among the holes.
    std::stable_partition(regions.begin(), regions.end(), std::mem_fn(&RegionBlock::isMainRegion));
}

} // namespace

GerberLetter GerberLetter::fromJson(const json::object& entry) {
    GerberLetter glyph{.asciiCode = integerOf(entry, "ASCII"),
                       .letter = JsonUtil::getStringValue(entry, "letter").value_or(QString()),
                       .width = integerOf(entry, "width")};

    const json::value* actions = memberOf(entry.if_contains("gerber"), "gerberaction");
    if (!actions || !actions->is_array()) {
        PcbLog::d(LOGTAG, "Lettercommand cannot be created from json: letter {0} has no actions", glyph.asciiCode);
        return glyph;
    }
    glyph.regions = readRegions(actions->get_array());
    putHolesLast(glyph.regions);
    for (const RegionBlock& block : glyph.regions)
        glyph.bounds = glyph.bounds.value_or(areaOf(block)).combineWith(areaOf(block));
    return glyph;
}

} // namespace lumetra
