#pragma once

#include "app/analytics/PcbAnalyticsHelper.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

/// A button that starts a tool of the layout editor.
struct ToolButton {
    /// Its `objectName`. With "_label" and "_hint" appended it names its texts.
    const char* name;
    EditorMode mode;
    const char* icon;
    std::optional<PcbAnalyticsHelper::Event> logClick;

    /// Null for an unknown name.
    static const ToolButton* named(const QString& name);
    /// Null for a mode without a button.
    static const ToolButton* of(EditorMode mode);
};

} // namespace lumetra
