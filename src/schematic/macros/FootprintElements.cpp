/*
 * Makes board elements from the children of a library package. `generate` finds the generator by
 * the name of the XML element, translates the layer number and passes both on. The generators read
 * their attributes through `LibraryXml`, so a missing or malformed one leaves as a `LibraryError`,
 * while a null result means that there is nothing to import.
 */
#include "schematic/macros/FootprintElements.h"

#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "schematic/macros/LibraryXml.h"
#include "schematic/macros/MacroLayerHelper.h"

#include <cmath>

namespace lumetra::FootprintElements {
namespace {

/// The copper of a pad that states no diameter, for each millimetre of drill.
constexpr float DefaultPadWidthRatioMultiplier = 1.613f;
// Length of a "long" pad over its width: a diameter of 1.5 becomes 1.5 by 3.
constexpr float LONG_PAD_RATIO = 2;
// Replaces a zero width of wires that are not on copper, and is the outline width of rectangles.
constexpr float DEFAULT_LINE_WIDTH_IF_ZERO = 0.02f;

bool isZero(float value) {
    return std::abs(value) < 1e-5f;
}

/// "stop" and "cream" are "yes" unless they say "no".
bool isSwitchedOff(const LibraryXml& source, const char* attribute) {
    return source.text(attribute, "yes") == "no";
}

ElementPtr generateText(const LibraryXml& source, PCBLayer layer) {
    // The mirroring is passed as a flag of its own, so the angle has to be the one that applies
    // after it: "MR90" gives -90 with the flag set.
    const LibraryRotation rotation = source.rotation();
    return std::make_shared<Text>(source.point(), rotation.afterMirroring(), source.sizeOrZero("size"),
                                  source.content(), rotation.mirrored, layer);
}

ElementPtr generateCircle(const LibraryXml& source, PCBLayer layer) {
    // A radius of zero is a dot; one below zero has no drawing, and its state does not read back.
    const float radius = source.sizeOrZero("radius");
    const float width = source.sizeOrZero("width");
    // No stroke width means a filled disc; any other width gives a ring with that stroke.
    if (width == 0)
        return std::make_shared<FilledCircle>(source.point(), radius, width, layer);
    return std::make_shared<Circle>(source.point(), radius, width, layer);
}

ElementPtr generateWire(const LibraryXml& source, PCBLayer layer) {
    const MetricCoord start = source.point("x1", "y1");
    const MetricCoord end = source.point("x2", "y2");
    const float curve = source.number("curve", 0);
    float width = source.number("width");
    // A print line of zero width is still meant to be seen and gets a thin stroke. On copper the
    // width stays zero, and the check below drops the line.
    if (isZero(width) && !layer.isCopperBased())
        width = DEFAULT_LINE_WIDTH_IF_ZERO;
    if (width <= 0)
        return nullptr;
    // A curve of nearly zero is a straight line; as an arc, its radius would grow without bound.
    if (isZero(curve))
        return std::make_shared<Track>(CoordList{start, end}, width, layer);
    return std::make_shared<Arc>(Wire{start, end, curve}, width, layer);
}

ElementPtr generateSmd(const LibraryXml& source, PCBLayer layer) {
    // Only the presence of roundness counts, not its degree: 1 and 100 give the same shape, 0 or
    // no attribute a rectangle.
    const ShapeType type = source.integer("roundness", 0) >= 1 ? ShapeType::Rounded : ShapeType::Rectangular;
    auto pad =
        std::make_shared<SMDPad>(source.point(), source.rotation().afterMirroring(), layer,
                                 PositionableBasicShape(layer, source.sizeOrZero("dx"), source.sizeOrZero("dy"), type));
    pad->noMaskOpening = isSwitchedOff(source, "stop");
    pad->noPaste = isSwitchedOff(source, "cream");
    return pad;
}

ElementPtr generateRectangle(const LibraryXml& source, PCBLayer layer) {
    const MetricCoord a = source.point("x1", "y1");
    const MetricCoord b = source.point("x2", "y2");
    // The corners go round the outline so that it does not cross itself: (0, 0) and (4, 2) give
    // (0, 0), (0, 2), (4, 2), (4, 0).
    auto polygon =
        std::make_shared<Polygon>(CoordList{a, {a.x, b.y}, b, {b.x, a.y}}, DEFAULT_LINE_WIDTH_IF_ZERO, layer);
    // The file states the corners before the turn, which is about the rectangle's centre.
    polygon->rotate(a.getMiddlePoint(b), source.rotation().afterMirroring());
    return polygon;
}

ElementPtr generatePad(const LibraryXml& source, PCBLayer layer) {
    // A pad without a hole is no pad, and reading its state back would give it one.
    const float drill = source.size("drill");
    const float diameter = source.sizeOrZero("diameter", 0);
    // A diameter that is absent or zero is derived from the drill: a drill of 1 gives copper of
    // 1.613.
    const float width = diameter > 0 ? diameter : drill * DefaultPadWidthRatioMultiplier;
    const QString shape = source.text("shape", "");
    const ShapeType type = shape == "octagon"  ? ShapeType::Octagonal
                           : shape == "square" ? ShapeType::Rectangular
                                               : ShapeType::Rounded;
    // A "long" pad has the rounded type and differs from a round one by its doubled length. The
    // last argument is 0 only when no shape is stated, and 90 for each stated one.
    const PositionableBasicShape copper(layer, width, shape == "long" ? width * LONG_PAD_RATIO : width, type,
                                        shape.isEmpty() ? 0 : 90);
    auto pad = std::make_shared<Pad>(source.point(), source.rotation().afterMirroring(), false, layer, Hole(drill),
                                     copper, copper, copper);
    pad->noMaskOpening = isSwitchedOff(source, "stop");
    return pad;
}

constexpr std::pair<std::string_view, ElementPtr (*)(const LibraryXml&, PCBLayer)> GENERATORS[]{
    {"text", generateText}, {"circle", generateCircle},       {"wire", generateWire},
    {"smd", generateSmd},   {"rectangle", generateRectangle}, {"pad", generatePad}};

} // namespace

ElementPtr generate(const LibraryXml& source, bool isLayerSwitched) {
    for (const auto& [name, generator] : GENERATORS) {
        if (source.is(name)) {
            // An element without a layer, such as a pad, counts as being on layer 1. The layer is
            // read only once the name has matched, so an unknown kind cannot fail on it.
            const auto layer = MacroLayerHelper::getLayerFromLayerNumber(source.integer("layer", 1), isLayerSwitched);
            // On a layer that is not imported the generator does not run, so bad attributes there
            // do not reject the file.
            return layer ? generator(source, *layer) : nullptr;
        }
    }
    return nullptr;
}

} // namespace lumetra::FootprintElements
