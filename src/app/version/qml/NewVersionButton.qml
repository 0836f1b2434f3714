import QtQuick
import Lumetra.App

// Appears when the server has announced a newer version. A scene has at most one.
IconButton {
    objectName: "newVersion"
    visible: handler.shown
    active: true
    iconName: "system_update_alt"
    text: Strings.get("new_version_title")
    onClicked: handler.onBtnClick()

    NewVersionButtonHandler { id: handler }
}
