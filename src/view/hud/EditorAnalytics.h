#pragma once

#include <QString>

/// The usage events of the editors' controls.
namespace lumetra::EditorAnalytics {

/// Nothing for an empty name.
void logButtonClick(const QString& name);
void logLayoutEditorStart();
/// That of the editor whose scene is showing.
void logEditorClose();

} // namespace lumetra::EditorAnalytics
