import QtQuick
import Lumetra.App
import Lumetra.View

Row {
    id: root

    required property PCBHud hud

    visible: !ReadOnlyHandler.isReadOnly

    IconButton {
        objectName: "bt_undo"
        iconName: "undo"
        iconColor: root.hud.canUndo ? Theme.text : Theme.textDisabled
        text: Strings.get("editor_undo")
        onClicked: root.hud.onUndoBtnClicked()
    }
    IconButton {
        objectName: "bt_redo"
        iconName: "redo"
        iconColor: root.hud.canRedo ? Theme.text : Theme.textDisabled
        text: Strings.get("editor_redo")
        onClicked: root.hud.onRedoBtnClicked()
    }
}
