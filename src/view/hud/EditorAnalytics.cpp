/*
 * Writes usage events to the debug log, all through one function that joins category, group and
 * name.
 */
#include "view/hud/EditorAnalytics.h"

#include "base/PcbLog.h"
#include "view/hud/EditorSwitch.h"

namespace lumetra::EditorAnalytics {
namespace {

void logEvent(const QString& category, const QString& group, const QString& name) {
    PcbLog::d("EditorAnalytics", "{0} / {1} / {2}", category, group, name);
}

} // namespace

void logButtonClick(const QString& name) {
    if (!name.isEmpty())
        logEvent("ButtonClick", "Editor", name);
}

void logLayoutEditorStart() {
    logEvent("EDITOR_BASE_EVENT", "LAYOUT_EDITOR", "Start");
}

void logEditorClose() {
    // The scene is read at the time of the call, so log before loading another. Any scene but the
    // layout editor's counts as the schematic.
    const bool isLayout = EditorSwitch::stanceOfActiveScene() == EditorSwitch::LAYOUT_EDITOR;
    logEvent("EDITOR_BASE_EVENT", isLayout ? "LAYOUT_EDITOR" : "SCHEMATIC_EDITOR", "Close");
}

} // namespace lumetra::EditorAnalytics
