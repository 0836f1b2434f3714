/*
 * Keeps a part's drawn lines and pins and turns, mirrors, copies and measures them. Turning and
 * mirroring both go through one helper that moves line ends and drawn pins alike, about the centre
 * of a frame that stays put. The bodies are worked out from the lines at each call, so they follow
 * these changes without any update.
 */
#include "model/elements/Symbol.h"

#include "model/json/StoredFields.h"

#include <algorithm>

namespace lumetra {
namespace {

// Finds the first pin whose given field equals the value, so among duplicates the earlier one
// wins. The result points into the vector and dangles once that is resized or destroyed.
template <typename T>
const Pin* findPin(const std::vector<Pin>& pins, T Pin::*field, const T& value) {
    const auto found = std::ranges::find(pins, value, field);
    return found == pins.end() ? nullptr : &*found;
}

// Moves both ends of each line and each drawn pin; a pin without a drawing is skipped. It must not
// touch containerRectangle: the callers' movePoint reads center() again for each point, and a
// frame changed midway would give later points another centre.
void transform(Symbol& symbol, const auto& movePoint, const auto& turnPin) {
    for (SchematicRenderLine& line : symbol.schematicRenderLines) {
        line.start = movePoint(line.start);
        line.end = movePoint(line.end);
    }
    for (Pin& pin : symbol.pins) {
        if (auto& drawn = pin.schematicRenderPin) {
            drawn->position = movePoint(drawn->position);
            turnPin(*drawn);
        }
    }
}

} // namespace

void SchematicRenderLine::storedFields(StoredFields& fields) {
    // A line cannot do without its two ends, so these are required; the width is not.
    fields.required("start", start);
    fields.required("end", end);
    fields.add("width", width);
}

Symbol::Symbol(QString symbolPrototypeName) : symbolPrototypeName(std::move(symbolPrototypeName)) {}

Symbol::Symbol(int numberOfConnections, std::vector<Pin> pins, std::vector<SchematicRenderLine> schematicRenderLines,
               ContainerRectangle containerRectangle)
    : numberOfConnections(numberOfConnections), pins(std::move(pins)),
      schematicRenderLines(std::move(schematicRenderLines)), containerRectangle(containerRectangle) {}

Symbol Symbol::createCopy() const {
    Symbol copy = *this;
    // These two are not taken over: the copy is valid and has no pin offsets, whatever the source
    // holds.
    copy.isValid = true;
    copy.pinLocationOffsets.reset();
    for (Pin& pin : copy.pins)
        pin = pin.createCopy(true);
    return copy;
}

const Pin* Symbol::getPinByPinNumber(int pinNumber) const {
    return findPin(pins, &Pin::pinNumber, pinNumber);
}

const Pin* Symbol::getPinByUuid(const QString& uuid) const {
    return findPin(pins, &Pin::uuid, uuid);
}

std::vector<ContainerRectangle> Symbol::bodies() const {
    std::vector<ContainerRectangle> pieces;
    for (const SchematicRenderLine& line : schematicRenderLines)
        pieces.emplace_back(line.start, line.end);
    // Each frame grows by half the gap, so two meet when they are about one gap apart: with a gap
    // of 1, frames ending at x = 2 and starting at x = 2.8 grow to 2.5 and 2.3 and overlap.
    const auto areNear = [](const ContainerRectangle& one, const ContainerRectangle& other) {
        return one.grow(BODY_GAP / 2).doesOverlap(other.grow(BODY_GAP / 2));
    };
    // A merged piece may come near one that was tried before it, so each merge looks anew.
    for (size_t i = 0; i < pieces.size();) {
        // Looking only behind i is enough, since the pieces before it have already been tried
        // against all that follow them.
        const auto near = std::find_if(pieces.begin() + ptrdiff_t(i) + 1, pieces.end(),
                                       [&](const ContainerRectangle& other) { return areNear(pieces[i], other); });
        if (near == pieces.end()) {
            ++i;
            continue;
        }
        // Combine first: erasing invalidates the iterator. Each merge takes one piece away, so the
        // restarts come to an end.
        pieces[i] = pieces[i].combineWith(*near);
        pieces.erase(near);
        i = 0;
    }
    return pieces;
}

void Symbol::rotateSymbol(float angle) {
    // The pin's own rotation grows by the angle its position turns by, so its leg keeps its place
    // relative to the drawing.
    transform(
        *this, [&](MetricCoord point) { return point.rotateAroundCenterPoint(center(), angle); },
        [angle](SchematicRenderPin& pin) { pin.rotation += angle; });
}

void Symbol::mirrorSymbol() {
    // The axis is the upright line through the centre: with the centre at x = 3, a point at x = 1
    // goes to x = 5 and keeps its y.
    transform(
        *this, [this](MetricCoord point) { return point.mirrorHorizontal(center().x); },
        [](SchematicRenderPin& pin) { pin.adjustRotationToMirroring(); });
}

void Symbol::storedFields(StoredFields& fields) {
    fields.add("isValid", isValid);
    fields.add("numberOfConnections", numberOfConnections);
    fields.add("symbolPrototypeName", symbolPrototypeName);
    fields.add("pinLocationOffsets", pinLocationOffsets);
    fields.add("pins", pins);
    fields.add("schematicRenderLines", schematicRenderLines);
    fields.add("containerRectangle", containerRectangle);
}

} // namespace lumetra
