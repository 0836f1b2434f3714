/*
 * Gives pads a one-pin schematic symbol. The public function picks the pads, and the helper builds
 * the symbol on its own first and then writes it, with name and position, into the element under
 * one edit.
 */
#include "editor/symbols/SchematicElementGenerator.h"

#include "model/elements/ConnectablePcbElement.h"

namespace lumetra::SchematicElementGenerator {
namespace {

constexpr float PIN_LENGTH = 10;
constexpr float HALF_BAR = 2.5f;
constexpr float LINE_WIDTH = 0.05f;

void generateAsConnectable(ConnectablePcbElement& element) {
    Pin pin(0, "", MetricCoord(), PIN_LENGTH, LINE_WIDTH, -90);
    Symbol symbol("pin");
    symbol.schematicRenderLines.push_back({{-HALF_BAR, -PIN_LENGTH}, {HALF_BAR, -PIN_LENGTH}, LINE_WIDTH});
    // The pin runs from y 0 down to the bar at -10, and the bar from x -2.5 to 2.5, so the box
    // just encloses both.
    symbol.containerRectangle = ContainerRectangle(-HALF_BAR, HALF_BAR, -PIN_LENGTH, 0);

    const ElementEdit edit(element);
    // An existing pin lends its uuid to the drawn one, otherwise the element takes over the new
    // pin. This has to happen before the symbol receives its copy, so that both carry the same
    // uuid.
    if (element.pin)
        pin.uuid = element.pin->uuid;
    else
        element.pin = pin;
    symbol.pins.push_back(pin);
    element.schName = "Pin";
    element.schDescription = "Pin generated from PCBElement";
    element.schSymbol = std::move(symbol);
    element.schPosition = MetricCoord();
}

} // namespace

void generate(const ElementList& elements, bool overwriteEvenIfExists) {
    for (const ElementPtr& element : elements) {
        const auto pad = elementCast<ConnectablePcbElement>(element);
        if (pad && (overwriteEvenIfExists || (pad->schName.value_or("").isEmpty() && !pad->pin)))
            generateAsConnectable(*pad);
    }
}

} // namespace lumetra::SchematicElementGenerator
