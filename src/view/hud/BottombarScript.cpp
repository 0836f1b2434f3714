/*
 * Composes the status bar's texts from the pointer, the raster and the selection at the moment
 * they are read. The constructor turns the signals of those sources into change notices, which
 * make QML read the text concerned again.
 */
#include "view/hud/BottombarScript.h"

#include "base/PcbResourceManager.h"
#include "editor/InputHandler.h"
#include "editor/selection/Selector.h"
#include "model/elements/PCBElement.h"
#include "model/geometry/PCBUnitHelper.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

QString formatted(float millimetres) {
    return PCBUnitHelper::getFormattedValue(millimetres, false);
}

} // namespace

BottombarScript::BottombarScript(QObject* parent) : QObject(parent) {
    const auto* settings = &PcbEditorSettings::Instance();
    connect(&InputHandler::Instance(), &InputHandler::pointerMoved, this, &BottombarScript::pointerChanged);
    // A new unit changes how both lengths are written, so it raises the pointer's and the grid's
    // notices although neither value has moved.
    connect(settings, &PcbEditorSettings::unitChanged, this, &BottombarScript::pointerChanged);
    connect(settings, &PcbEditorSettings::unitChanged, this, &BottombarScript::gridChanged);
    connect(settings, &PcbEditorSettings::changed, this, &BottombarScript::gridChanged);
    connect(&Selector::Instance(), &Selector::selectionChanged, this, &BottombarScript::selectionChanged);
}

QString BottombarScript::MousePositionText() {
    const MetricCoord pointer = InputHandler::Instance().pointerPosition();
    return uiText("editor_status_position", formatted(pointer.x), formatted(pointer.y));
}

QString BottombarScript::GridInfoText() {
    return uiText("editor_status_grid", formatted(PcbEditorSettings::Instance().RasterSize()));
}

// One item is named by its uuid, several only by their number. A part of five elements picked
// together with a loose track makes two items, so the text says 2 and not 6.
QString BottombarScript::SelectionInfo() {
    // What the user picked: a part or another group counts once, however many elements it holds.
    const ElementList selected = PCBElementsHolder::getTopLevelItemsUnique(Selector::Instance().SelectedList());
    // Without a selection the text is empty rather than a count of zero.
    if (selected.empty())
        return {};
    return selected.size() == 1 ? uiText("editor_status_uuid", selected.front()->uuid)
                                : uiText("editor_status_selected", int(selected.size()));
}

} // namespace lumetra
