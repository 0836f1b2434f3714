import QtQuick
import Lumetra.App

// The caret of a text field, as wide as the display asks.
Rectangle {
    required property Item editor

    objectName: "caret"
    width: Theme.caretWidth
    color: Theme.accent
    visible: editor.cursorVisible && editor.selectedText === ""
}
