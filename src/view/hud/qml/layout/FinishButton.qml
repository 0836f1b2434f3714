import QtQuick
import Lumetra.App
import Lumetra.View

// Ends the shape that is being drawn; it lies at the top of its parent.
AppButton {
    required property PCBHud hud

    objectName: "bt_upper_menu_apply"
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.spaceS
    visible: hud.applyButtonVisible
    focusPolicy: Qt.TabFocus
    iconName: "check"
    text: Strings.get("editor_finish")
    onClicked: hud.onApplyBtnClicked()
}
