#include "schematic/macros/SchematicElementBuilder.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "model/elements/ConnectablePcbElement.h"
#include "schematic/macros/FootprintElements.h"
#include "schematic/macros/LibraryXml.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "SchematicElementBuilder";
constexpr float SYMBOL_LINE_WIDTH = 0.05f;

struct MacroConnect {
    QString pinName;
    QString padName;
};

Pin parsePin(const LibraryXml& source, int number) {
    static const QHash<QString, float> LENGTHS{{"short", 2.5f}, {"middle", 5}, {"long", 7.5f}};
    Pin pin(number, source.text("name"), source.point(), LENGTHS.value(source.text("length", "long")),
            SYMBOL_LINE_WIDTH, source.rotation().direction());
    if (const QString visible = source.text("visible", ""); visible == "off" || visible == "pad")
        pin.schematicRenderPin->name = "";
    return pin;
}

/// Frames the drawing, and moves both so that the frame's centre is the origin.
void center(Symbol& symbol) {
    std::vector<MetricCoord*> points;
    for (Pin& pin : symbol.pins)
        points.push_back(&pin.schematicRenderPin->position);
    for (SchematicRenderLine& line : symbol.schematicRenderLines)
        points.insert(points.end(), {&line.start, &line.end});

    CoordList places;
    std::ranges::transform(points, std::back_inserter(places), [](const MetricCoord* point) { return *point; });
    const auto frame =
        ContainerRectangle::createContainerRectangleFromVertexArray(places).value_or(ContainerRectangle());
    const MetricCoord shift = frame.CenterCoord();
    for (MetricCoord* point : points)
        *point = point->minus(shift);
    symbol.containerRectangle = ContainerRectangle(frame.Topleft().minus(shift), frame.BottomRight().minus(shift));
}

Symbol parseSymbols(const LibraryXml& drawing) {
    Symbol symbol;
    for (const LibraryXml& pin : drawing.select("library/symbols/*/pin"))
        symbol.pins.push_back(parsePin(pin, symbol.numberOfConnections++));
    for (const LibraryXml& wire : drawing.select("library/symbols/*/wire"))
        symbol.schematicRenderLines.push_back({wire.point("x1", "y1"), wire.point("x2", "y2"), SYMBOL_LINE_WIDTH});
    center(symbol);
    return symbol;
}

/// Those of the last device that names the package, or else those of all devices.
std::vector<MacroConnect> parseConnects(const LibraryXml& drawing, const QString& package) {
    std::vector<LibraryXml> devices = drawing.select("library/devicesets/*/*/*");
    const auto namesPackage = [&](const LibraryXml& device) {
        return device.has("package") && device.text("package") == package;
    };
    if (const auto own = std::find_if(devices.rbegin(), devices.rend(), namesPackage); own != devices.rend())
        devices = {*own};

    std::vector<MacroConnect> connects;
    for (const LibraryXml& device : devices) {
        for (const LibraryXml& connect : device.select("*/connect")) {
            for (const QString& pad : connect.text("pad").simplified().split(' '))
                connects.push_back({connect.text("pin"), pad});
        }
    }
    return connects;
}

/// The last match wins.
std::optional<Pin> pinOfPad(const QString& padName, const std::vector<MacroConnect>& connects, const Symbol& symbol) {
    std::optional<Pin> found;
    for (const MacroConnect& connect : connects) {
        if (connect.padName != padName)
            continue;
        for (const Pin& pin : symbol.pins) {
            if (pin.pinName == connect.pinName)
                found = pin;
        }
        if (!found)
            PcbLog::d(LOGTAG, "No pin found for pad {0}", padName);
    }
    return found;
}

void parsePartData(const LibraryXml& drawing, SchematicElement& part) {
    const QHash<QString, std::optional<QString>*> fields{{"MP", &part.schName},
                                                         {"MF", &part.schManufacturer},
                                                         {"Description", &part.schDescription},
                                                         {"Package", &part.schPackaging}};
    try {
        for (const LibraryXml& attribute :
             drawing.select("library/devicesets/deviceset/devices/device/technologies/technology/attribute")) {
            if (std::optional<QString>* field = fields.value(attribute.text("name")))
                *field = attribute.text("value");
        }
    } catch (const LibraryError& error) {
        PcbLog::e(LOGTAG, "Error while parsing macro, missing parameter: Technology", error);
    }
}

} // namespace

std::shared_ptr<ElementGroup> SchematicElementBuilder::build() const {
    PcbLog::d(LOGTAG, "parsing initiated");
    const QByteArray xml = m_macro.xml.toUtf8();
    pugi::xml_document document;
    if (!document.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8))
        throw LibraryError(uiText("macro_error_not_xml"));
    const LibraryXml drawing = document.child("eagle").child("drawing");
    const std::vector<LibraryXml> packages = drawing.select("library/packages/*");
    if (packages.empty())
        throw LibraryError(uiText("macro_error_no_package"));

    auto part = std::make_shared<ElementGroup>();
    part->schSymbol = parseSymbols(drawing);
    part->schPosition = MetricCoord();
    parsePartData(drawing, *part);

    const std::vector<MacroConnect> connects = parseConnects(drawing, packages.back().text("name", ""));
    for (const LibraryXml& source : packages.back().select("*")) {
        const ElementPtr element = FootprintElements::generate(source, m_macro.isSwitched);
        if (const auto pad = elementCast<ConnectablePcbElement>(element))
            pad->pin = pinOfPad(source.text("name"), connects, *part->schSymbol);
        part->addElement(element);
    }
    return part;
}

} // namespace lumetra
