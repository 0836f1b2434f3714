import QtQuick
import Lumetra.App
import Lumetra.View

// Undo and redo of the project's last edit, whichever editor made it.
Row {
    visible: !ReadOnlyHandler.isReadOnly

    IconButton {
        objectName: "bt_undo"
        iconName: "undo"
        iconColor: EditorSession.canUndo ? Theme.text : Theme.textDisabled
        text: Strings.get("editor_undo")
        onClicked: EditorSession.undo()
    }
    IconButton {
        objectName: "bt_redo"
        iconName: "redo"
        iconColor: EditorSession.canRedo ? Theme.text : Theme.textDisabled
        text: Strings.get("editor_redo")
        onClicked: EditorSession.redo()
    }
}
