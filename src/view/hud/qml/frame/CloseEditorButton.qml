import QtQuick
import Lumetra.App
import Lumetra.View

IconButton {
    id: root

    required property EditorExit exit

    objectName: "bt_close"
    iconName: exit.closing ? "" : "arrow_back"
    text: Strings.get("editor_back_to_projects")
    onClicked: exit.close()

    Spinner {
        anchors.centerIn: parent
        visible: root.exit.closing
        size: Theme.iconSize
    }
}
