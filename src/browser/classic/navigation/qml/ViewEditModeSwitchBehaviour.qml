import QtQuick
import Lumetra.App

// The edit button in view mode, and the done button in edit mode. Bind `editing`.
Row {
    id: root

    property bool editing: false

    signal editClicked
    signal doneClicked

    IconButton {
        objectName: "btn_edit"
        visible: !root.editing
        iconName: "edit"
        text: Strings.get("view_mode_edit")
        onClicked: root.editClicked()
    }
    IconButton {
        objectName: "btn_done"
        visible: root.editing
        iconName: "done"
        iconColor: Theme.accent
        text: Strings.get("edit_mode_done")
        onClicked: root.doneClicked()
    }
}
