/*
 * Builds a part from the XML text of a library file: the symbol with its pins, the descriptive
 * data, and the footprint whose pads are linked to those pins. The last package counts, and the
 * last device that names it decides which gates and connections apply. The symbol has to be ready
 * before the footprint, because `pinOfPad` searches its pins. With several gates, a pin is found
 * by gate and name, using a list of gates that runs parallel to the pins; otherwise the name is
 * enough.
 */
#include "schematic/macros/SchematicElementBuilder.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/SchematicUnitHelper.h"
#include "schematic/macros/FootprintElements.h"
#include "schematic/macros/LibraryXml.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "SchematicElementBuilder";
constexpr float SYMBOL_LINE_WIDTH = 0.05f;

struct MacroConnect {
    QString pinName;
    QString padName;
    /// Of a device with several gates; empty for one whose pins are matched by name alone.
    QString gate;
};

Pin parsePin(const LibraryXml& source, int number) {
    // An absent length counts as "long". A word that is not in the table, such as "point", gives a
    // length of 0.
    static const QHash<QString, float> LENGTHS{{"short", 2.5f}, {"middle", 5}, {"long", 7.5f}};
    Pin pin(number, source.text("name"), source.point(), LENGTHS.value(source.text("length", "long")),
            SYMBOL_LINE_WIDTH, source.rotation().direction());
    // Blanks only the name that is drawn; `pinOfPad` compares `pinName`.
    if (const QString visible = source.text("visible", ""); visible == "off" || visible == "pad")
        pin.schematicRenderPin->name = "";
    return pin;
}

/// Frames the drawing, and moves both so that the frame's centre is the origin.
void center(Symbol& symbol) {
    // The pointers let the same points be measured and then moved. They hold only as long as the
    // symbol's pins and lines are not added to.
    std::vector<MetricCoord*> points;
    for (Pin& pin : symbol.pins)
        points.push_back(&pin.schematicRenderPin->position);
    for (SchematicRenderLine& line : symbol.schematicRenderLines)
        points.insert(points.end(), {&line.start, &line.end});

    CoordList places;
    std::ranges::transform(points, std::back_inserter(places), [](const MetricCoord* point) { return *point; });
    const auto frame =
        ContainerRectangle::createContainerRectangleFromVertexArray(places).value_or(ContainerRectangle());
    // Points from (0, 0) to (10, 4) have their centre at (5, 2), so they end up between (-5, -2)
    // and (5, 2). Pins count with their position alone, not with their length.
    const MetricCoord shift = frame.CenterCoord();
    for (MetricCoord* point : points)
        *point = point->minus(shift);
    symbol.containerRectangle = ContainerRectangle(frame.Topleft().minus(shift), frame.BottomRight().minus(shift));
}

// Puts the pins and wires of all symbols in the file into one drawing, at the coordinates they
// have there.
Symbol parseSymbols(const LibraryXml& drawing) {
    Symbol symbol;
    // The running count serves as the pin's number and ends up as the number of connections.
    for (const LibraryXml& pin : drawing.select("library/symbols/*/pin"))
        symbol.pins.push_back(parsePin(pin, symbol.numberOfConnections++));
    for (const LibraryXml& wire : drawing.select("library/symbols/*/wire"))
        symbol.schematicRenderLines.push_back({wire.point("x1", "y1"), wire.point("x2", "y2"), SYMBOL_LINE_WIDTH});
    center(symbol);
    return symbol;
}

/// The drawing of a device with several gates: each gate is a copy of its symbol at the gate's place in the device
/// set, with pins of its own. `gateOfPin` gets the gate of each pin, in the order of the pins.
Symbol parseGates(const LibraryXml& drawing, const std::vector<LibraryXml>& gates, std::vector<QString>& gateOfPin) {
    const std::vector<LibraryXml> symbols = drawing.select("library/symbols/symbol");
    Symbol symbol;
    for (const LibraryXml& gate : gates) {
        const QString symbolName = gate.text("symbol");
        const auto source = std::ranges::find_if(
            symbols, [&](const LibraryXml& candidate) { return candidate.text("name", "") == symbolName; });
        if (source == symbols.end())
            throw LibraryError(uiText("macro_error_missing_symbol", symbolName));
        // A gate without a place stays at the origin. A pin at (-10, 5) of a gate placed at (20,
        // 0) comes to (10, 5).
        const MetricCoord place{gate.number("x", 0), gate.number("y", 0)};
        for (const LibraryXml& pinSource : source->select("pin")) {
            Pin pin = parsePin(pinSource, symbol.numberOfConnections++);
            pin.schematicRenderPin->position = pin.schematicRenderPin->position.add(place);
            symbol.pins.push_back(std::move(pin));
            // Must stay in step with `symbol.pins`, because `pinOfPad` uses one index for both.
            gateOfPin.push_back(gate.text("name"));
        }
        for (const LibraryXml& wire : source->select("wire"))
            symbol.schematicRenderLines.push_back(
                {wire.point("x1", "y1").add(place), wire.point("x2", "y2").add(place), SYMBOL_LINE_WIDTH});
    }
    center(symbol);
    return symbol;
}

/// The last device that names the package, if any does.
std::optional<LibraryXml> deviceOf(const LibraryXml& drawing, const QString& package) {
    // The wildcards match the gates of a device set as well as its devices, so the search below
    // asks for a "package" attribute first.
    const std::vector<LibraryXml> devices = drawing.select("library/devicesets/*/*/*");
    const auto own = std::find_if(devices.rbegin(), devices.rend(), [&](const LibraryXml& device) {
        return device.has("package") && device.text("package") == package;
    });
    return own == devices.rend() ? std::nullopt : std::optional(*own);
}

/// The gates of the device's set, when it has more than one.
std::vector<LibraryXml> severalGatesOf(const std::optional<LibraryXml>& device) {
    if (!device)
        return {};
    // Leads from the device up through "devices" to its device set, and down to the gates there. A
    // single gate is reported as none, which makes `build` match pins by name alone.
    std::vector<LibraryXml> gates = device->select("../../gates/gate");
    return gates.size() > 1 ? gates : std::vector<LibraryXml>();
}

/// Those of the device, or else those of all devices.
std::vector<MacroConnect> parseConnects(const LibraryXml& drawing, const std::optional<LibraryXml>& device,
                                        bool byGate) {
    const std::vector<LibraryXml> devices = device ? std::vector{*device} : drawing.select("library/devicesets/*/*/*");
    std::vector<MacroConnect> connects;
    for (const LibraryXml& source : devices) {
        for (const LibraryXml& connect : source.select("*/connect")) {
            // An empty gate fits any pin in `pinOfPad`.
            const QString gate = byGate ? connect.text("gate", "") : QString();
            // One pin can be connected to several pads: "1 2 3" gives three entries. `simplified`
            // collapses runs of spaces, which would otherwise give empty pad names between the
            // others.
            for (const QString& pad : connect.text("pad").simplified().split(' '))
                connects.push_back({connect.text("pin"), pad, gate});
        }
    }
    return connects;
}

/// The last match wins.
std::optional<Pin> pinOfPad(const QString& padName, const std::vector<MacroConnect>& connects, const Symbol& symbol,
                            const std::vector<QString>& gateOfPin) {
    std::optional<Pin> found;
    for (const MacroConnect& connect : connects) {
        if (connect.padName != padName)
            continue;
        for (size_t i = 0; i < symbol.pins.size(); ++i) {
            // Gates may have pins of the same name. If A and B both have an "IN", a pad connected
            // to the one of B must not get the pin of A.
            const bool isOfGate = connect.gate.isEmpty() || (i < gateOfPin.size() && gateOfPin[i] == connect.gate);
            if (isOfGate && symbol.pins[i].pinName == connect.pinName)
                found = symbol.pins[i];
        }
        // Reported only for a pad that a connection names; a pad without any connection is
        // returned without a pin and without a message.
        if (!found)
            PcbLog::d(LOGTAG, "No pin found for pad {0}", padName);
    }
    return found;
}

/// That of a part's value, such as F for a capacitor, if the value panel has it.
std::optional<QString> unitOf(const QString& text) {
    if (SchematicUnitHelper::allUnits().contains(text))
        return text;
    PcbLog::d(LOGTAG, "Unknown unit {0}", text);
    return std::nullopt;
}

void parsePartData(const LibraryXml& drawing, SchematicElement& part) {
    // Maps the attribute names to the fields they fill. A name that is not listed gives a null
    // pointer below. When an attribute occurs several times, the last one in the file stays.
    const QHash<QString, std::optional<QString>*> fields{{"MP", &part.schName},
                                                         {"MF", &part.schManufacturer},
                                                         {"Description", &part.schDescription},
                                                         {"Package", &part.schPackaging}};
    // These data are optional, so an error ends here and does not reject the part. Fields that
    // were filled before it keep their values, and the remaining attributes are skipped.
    try {
        for (const LibraryXml& attribute :
             drawing.select("library/devicesets/deviceset/devices/device/technologies/technology/attribute")) {
            const QString name = attribute.text("name");
            if (std::optional<QString>* field = fields.value(name))
                *field = attribute.text("value");
            else if (name == "Unit")
                part.schUnit = unitOf(attribute.text("value"));
        }
        // A new capacitor has a unit, but no value before it is given one.
        if (part.schUnit)
            part.schValueOfElement = -1;
    } catch (const LibraryError& error) {
        PcbLog::e(LOGTAG, "Error while parsing macro, missing parameter: Technology", error);
    }
}

} // namespace

std::shared_ptr<ElementGroup> SchematicElementBuilder::build() const {
    PcbLog::d(LOGTAG, "parsing initiated");
    const QByteArray xml = m_macro.xml.toUtf8();
    // Each `LibraryXml` below is only a handle into this document, which therefore has to outlive
    // them.
    pugi::xml_document document;
    // The encoding is fixed because the bytes come from `toUtf8`, whatever the file's own
    // declaration says.
    if (!document.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8))
        throw LibraryError(uiText("macro_error_not_xml"));
    // If either element is missing, this is a null node in which `select` finds nothing, so such a
    // file ends in the error for a missing package.
    const LibraryXml drawing = document.child("eagle").child("drawing");
    const std::vector<LibraryXml> packages = drawing.select("library/packages/*");
    if (packages.empty())
        throw LibraryError(uiText("macro_error_no_package"));

    const std::optional<LibraryXml> device = deviceOf(drawing, packages.back().text("name", ""));
    const std::vector<LibraryXml> gates = severalGatesOf(device);
    std::vector<QString> gateOfPin;
    auto part = std::make_shared<ElementGroup>();
    // `parseGates` also fills `gateOfPin`; in the other case it stays empty, as do the gates of
    // the connections.
    part->schSymbol = gates.empty() ? parseSymbols(drawing) : parseGates(drawing, gates, gateOfPin);
    part->schPosition = MetricCoord();
    parsePartData(drawing, *part);

    const std::vector<MacroConnect> connects = parseConnects(drawing, device, !gates.empty());
    for (const LibraryXml& source : packages.back().select("*")) {
        const ElementPtr element = FootprintElements::generate(source, m_macro.isSwitched);
        // Only elements that can be connected need a name, and one without it fails the whole
        // build. A pad that no connection names gets no pin.
        if (const auto pad = elementCast<ConnectablePcbElement>(element))
            pad->pin = pinOfPad(source.text("name"), connects, *part->schSymbol, gateOfPin);
        part->addElement(element);
    }
    return part;
}

} // namespace lumetra
