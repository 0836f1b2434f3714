#pragma once

#include "support/WindowDriver.h"

/// Work in the layout editor of any design, by real input. Each step throws when a control does not come.
namespace lumetra::test {

/// `button` names a `ToolButton`, such as "bt_track". Its group or row is unfolded first. In the older designs a
/// selection hides the tools, so it is dropped.
void chooseToolOnScreen(WindowDriver& ui, const QString& button);
/// Enters a value in a row of the properties panel: "width", "height", "drilling", "size", "rotation", "radius",
/// "raster" or "text".
void changePropertyOnScreen(WindowDriver& ui, const QString& row, const QString& text);
/// Gives the board that size, in millimetres, from the editor's menu of the new design.
void resizeBoardOnScreen(WindowDriver& ui, float width, float height);
/// Opens the dialog for "gbr", "pdf" or "img" and starts the export as it stands. The older designs confirm an image or
/// a PDF file with an alert, which is left to the caller.
void exportOnScreen(WindowDriver& ui, const QString& format);
/// Returns when the main menu is the scene.
void closeEditorOnScreen(WindowDriver& ui);

} // namespace lumetra::test
