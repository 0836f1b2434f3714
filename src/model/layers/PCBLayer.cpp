/*
 * Answers every property of a layer from its number. The fixed properties sit in one table indexed
 * by that number, built on first use and read through `row()`, while the current visible and
 * enabled flags are asked of the `LayerManager`. `Values` is a separate ordered list, and the
 * filtered lists, `GetByNumber` and `FromJson` work on it, so a layer may have a row and still not
 * be found by its number.
 */
#include "model/layers/PCBLayer.h"

#include "base/TextFormat.h"
#include "model/layers/LayerManager.h"

namespace lumetra {
namespace {

constexpr int COPPER_LAYERS_PER_SIDE = 20;

// Bits of `Row::traits`. `VISIBLE` and `ENABLED` describe only the initial state, and `IN_USE`
// sets both: 4 | 8 = 12.
enum Trait : unsigned { SELECTABLE = 1, COPPER = 2, VISIBLE = 4, ENABLED = 8, IN_USE = VISIBLE | ENABLED };

// Keeps the order of `Values`. The flag is asked of each layer at the time of the call, so a list
// of visible or enabled layers does not follow later changes.
LayerList valuesWhere(bool (PCBLayer::*flag)() const) {
    LayerList layers;
    std::ranges::copy_if(PCBLayer::Values(), std::back_inserter(layers), flag);
    return layers;
}

} // namespace

struct PCBLayer::Row {
    QString name;
    QString description;
    Color color;
    unsigned traits = 0;
    // Computed from `color` when a row is built with four values or fewer. Members are initialised
    // in the order of their declaration, so `color` must stay above this one, and `name` above
    // `storedName`.
    Color selectedColor = PCBColorPalette::getColorOfSelection(color);
    /// The name as it is stored, which every element state repeats for each of its layers.
    std::string storedName = name.toStdString();

    /// Indexed by layer number.
    static std::vector<Row> makeTable();
    /// The copper layer that lies `depth` layers below the top or above the bottom.
    static Row copper(QString name, QString description, int depth, Color color);
};

std::vector<PCBLayer::Row> PCBLayer::Row::makeTable() {
    using namespace PCBColorPalette;
    // Has 931 rows, 0 to 930, so `PHOTO` must keep the highest number of all layers. Numbers that
    // no layer uses, and 0 for the invalid layer, keep a row with empty names and no traits.
    std::vector<Row> table(PHOTO.m_number + 1);
    const auto set = [&table](PCBLayer layer, Row row) { table[layer.m_number] = std::move(row); };

    set(PCBHUD, {"PCBHUD", "PCB Hud", PcbWhite});
    set(CONTAINERRECTANGLES, {"CONTAINERRECTANGLES", "CONTAINERRECTANGLES", PcbWhite});
    set(INFO, {"Info", "Info", PcbGray});
    set(NAMES, {"Names", "Names", PcbWhite});
    set(VALUES, {"Values", "Values", PcbWhite});
    set(PINS, {"Pins", "Pins", PcbWhite});
    set(NET, {"Net", "Net", PcbWhite});
    set(MILLING, {"Milling", "Milling", PcbBlack});
    set(HOLES, {"Holes", "Holes", PcbBlack});
    set(DRILLING, {"Drills", "Drills", PcbBlack, IN_USE});
    set(SELECTION, {"Selection", "Selection", PcbWhite, IN_USE});
    set(BOARD_OUTLINE, {"Board_outline", "Board Outline", PcbGray, SELECTABLE | IN_USE});
    set(TEMPORARY_UP, {"ST1", "Temporary UP", PcbOrange, IN_USE});
    set(TEMPORARY_MIDDLE, {"ST1", "Temporary MIDDLE", PcbOrange, IN_USE});
    set(TEMPORARY_DOWN, {"ST1", "Temporary DOWN", PcbOrange, IN_USE});
    set(SILKSCREEN_TOP, {"ST", "Silkscreen Top", PcbRed, SELECTABLE | IN_USE});
    set(SILKSCREEN_BOTTOM, {"SB", "Silkscreen Bottom", PcbYellow, SELECTABLE | IN_USE});
    set(BOARDRASTER_ORIGOSIGN, {"Raster_origosign", "Raster origosign", PcbWhite, IN_USE});
    set(BOARDRASTER_HELPER, {"Raster_helper", "Raster helper", PcbWhite, IN_USE});
    set(BOARDRASTER_MAIN, {"Raster_main", "Raster main", PcbWhite, IN_USE});
    set(BOARD, {"Board", "Board", PcbWhite, VISIBLE});
    set(PHOTO, {"Photo", "Photo", PcbWhite});

    constexpr std::array blues{PcbBlue, PcbBlue1, PcbBlue2, PcbBlue3, PcbBlue4};
    constexpr std::array greens{PcbGreen, PcbGreen1, PcbGreen2, PcbGreen3, PcbGreen4};
    // Top numbers grow with depth and bottom numbers shrink, so depth 3 fills rows 403 and 597.
    for (int depth = 0; depth < COPPER_LAYERS_PER_SIDE; ++depth) {
        const int top = COPPER_TOP_0.m_number + depth;
        const int bottom = COPPER_BOTTOM_0.m_number - depth;
        // Depths 0 to 4 have a shade of their own. From depth 5 on, a top layer's colour is worked
        // out from its number, and the bottom layers all share the green of depth 0.
        const bool hasOwnColor = depth < std::ssize(blues);
        table[top] = copper("CT", "Copper Top", depth, hasOwnColor ? blues[depth] : getColorForMiddleTopLayers(top));
        table[bottom] = copper("CB", "Copper Bottom", depth, hasOwnColor ? greens[depth] : PcbGreen);
    }
    return table;
}

PCBLayer::Row PCBLayer::Row::copper(QString name, QString description, int depth, Color color) {
    // The outermost layer has no number in its name and starts enabled. Inner ones start visible
    // but not enabled: depth 3 gives "CT3" and "Copper Top 3".
    if (depth == 0)
        return {std::move(name), std::move(description), color, SELECTABLE | COPPER | IN_USE};
    const QString suffix = QString::number(depth);
    return {name + suffix, description + ' ' + suffix, color, SELECTABLE | COPPER | VISIBLE};
}

const PCBLayer::Row& PCBLayer::row() const {
    // Built once, at the first call, and not changed afterwards, so the references that `name()`
    // and `description()` return stay valid.
    static const std::vector<Row> table = Row::makeTable();
    // The index is not checked. It stays in range because the constructor that takes a number is
    // private.
    return table[m_number];
}

const LayerList& PCBLayer::Values() {
    static const LayerList values = [] {
        // The order is deliberate data and not that of the numbers: `INFO` (80) comes before
        // `CONTAINERRECTANGLES` (70).
        LayerList layers{
            INFO,          CONTAINERRECTANGLES, VALUES,           NAMES, PINS, NET, MILLING, HOLES, DRILLING,
            BOARD_OUTLINE, SILKSCREEN_TOP,      SILKSCREEN_BOTTOM};
        // Both runs count upwards, 400 to 419 and then 581 to 600. The bottom run therefore starts
        // at its innermost layer, which gives the copper from top to bottom.
        for (const PCBLayer first : {COPPER_TOP_0, COPPER_BOTTOM_19}) {
            for (int step = 0; step < COPPER_LAYERS_PER_SIDE; ++step)
                layers.push_back(PCBLayer(first.m_number + step));
        }
        layers.insert(layers.end(), {BOARD, PHOTO});
        return layers;
    }();
    return values;
}

LayerList PCBLayer::ValuesEnabled() {
    return valuesWhere(&PCBLayer::enabled);
}

LayerList PCBLayer::ValuesVisible() {
    return valuesWhere(&PCBLayer::visible);
}

LayerList PCBLayer::ValuesSelectable() {
    return valuesWhere(&PCBLayer::isSelectable);
}

// Searches the list and not the table, so 280 (`SELECTION`) gives nothing although it has a row.
std::optional<PCBLayer> PCBLayer::GetByNumber(int number) {
    const auto found = std::ranges::find(Values(), number, &PCBLayer::m_number);
    return found == Values().end() ? std::nullopt : std::optional(*found);
}

const QString& PCBLayer::name() const {
    return row().name;
}

const QString& PCBLayer::description() const {
    return row().description;
}

bool PCBLayer::isSelectable() const {
    return row().traits & SELECTABLE;
}

bool PCBLayer::isCopperBased() const {
    return row().traits & COPPER;
}

Color PCBLayer::color() const {
    return row().color;
}

Color PCBLayer::selectedColor() const {
    return row().selectedColor;
}

bool PCBLayer::visible() const {
    return LayerManager::Instance().isVisible(*this);
}

bool PCBLayer::enabled() const {
    return LayerManager::Instance().isEnabled(*this);
}

bool PCBLayer::initiallyVisible() const {
    return row().traits & VISIBLE;
}

bool PCBLayer::initiallyEnabled() const {
    return row().traits & ENABLED;
}

QString PCBLayer::ToString() const {
    return formatText("Number: {0}, Name: {1}", m_number, name());
}

json::object PCBLayer::ToJson() const {
    json::object layer(2);
    layer.emplace("number", m_number);
    // Names are not unique, as the three temporary layers share "ST1". `FromJson` goes by the
    // number alone.
    layer.emplace("name", json::string_view(row().storedName));
    return layer;
}

json::object PCBLayer::ToJsonCustom() const {
    json::object jo = ToJson();
    jo["visible"] = visible();
    jo["enabled"] = enabled();
    jo["isSelectable"] = isSelectable();
    return jo;
}

std::optional<PCBLayer> PCBLayer::FromJson(const json::value& jsonData) {
    if (!jsonData.is_object())
        return COPPER_BOTTOM_0;
    // An absent number becomes 0, which no layer of `Values` has, so the search below finds
    // nothing.
    const double number = JsonUtil::getNumberValue(jsonData.get_object(), "number").value_or(0);
    // The range is tested on the double because converting one that does not fit an int is
    // undefined. NaN fails the test too, and a fraction is cut off: 400.7 reads as 400.
    return number >= 0 && number <= PHOTO.m_number ? GetByNumber(int(number)) : std::nullopt;
}

} // namespace lumetra
