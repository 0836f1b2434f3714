/*
 * Keeps the fixed table of tool buttons and finds an entry by its name or by its mode. Both
 * lookups share one linear search in which the first match wins, so names and modes must stay
 * unique. The pointers lead into the static table: they stay valid and nobody deletes them.
 */
#include "view/hud/ToolButton.h"

namespace lumetra {
namespace {

using namespace PcbAnalyticsHelper;

// A row that ends after the icon, such as "bt_rubberwire", leaves `logClick` empty.
constexpr ToolButton BUTTONS[] = {
    {"bt_zoom", EditorMode::VIEW, "pan", logViewModeBtnClicked},
    {"bt_select", EditorMode::SELECT, "select", logSelectionBtnClicked},
    {"bt_throughhole", EditorMode::TROUGHHOLE, "pad", logThPadBtnClicked},
    {"bt_smd", EditorMode::SMDPAD, "smd-pad", logSMDPadBtnClicked},
    {"bt_track", EditorMode::TRACK, "track", logTrackBtnClicked},
    {"bt_rubberwire", EditorMode::CONNECTION, "rubber-wire"},
    {"bt_rect", EditorMode::RECTANGLE, "rectangle", logRectangleBtnClicked},
    {"bt_filled_rect", EditorMode::FILLED_RECTANGLE, "filled-rectangle", logRectangleFilledBtnClicked},
    {"bt_area", EditorMode::POLYGON, "polygon", logPolygonBtnClicked},
    {"bt_circle", EditorMode::CIRCLE, "circle"},
    {"bt_filled_circle", EditorMode::FILLED_CIRCLE, "filled-circle"},
    {"bt_arc", EditorMode::ARC, "arc", logArcBtnClicked},
    {"bt_filled_arc", EditorMode::FILLED_ARC, "filled-arc"},
    {"bt_text", EditorMode::TEXT, "text", logTextBtnClicked},
    {"bt_ruler", EditorMode::RULER, "ruler", logRulerBtnClicked},
    {"bt_board", EditorMode::BOARD, "board"},
};

// The key stands on the left on purpose: a `QString` compared with a `const char*` compares the
// text, not the address.
const ToolButton* find(const auto& key, auto member) {
    const auto* button = std::ranges::find_if(BUTTONS, [&](const ToolButton& each) { return key == each.*member; });
    return button == std::end(BUTTONS) ? nullptr : button;
}

} // namespace

const ToolButton* ToolButton::named(const QString& name) {
    return find(name, &ToolButton::name);
}

const ToolButton* ToolButton::of(EditorMode mode) {
    return find(mode, &ToolButton::mode);
}

} // namespace lumetra
