import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.Export

// The success panel as a modal notice over the screen.
Popup {
    id: root

    required property PcbDialog dialog

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    enter: null
    exit: null

    background: Rectangle {
        color: DialogManager.topDialog === root.dialog ? Theme.scrim : "transparent"

        MouseArea {
            anchors.fill: parent
            onClicked: root.dialog.OnBackgroundClicked()
            onWheel: wheel => wheel.accepted = true
        }
    }

    contentItem: FocusScope {
        objectName: "successNotice"
        focus: true

        Keys.onEscapePressed: root.dialog.OnDismissalButtonClicked()
        Keys.onBackPressed: root.dialog.OnDismissalButtonClicked()
        Keys.onReturnPressed: root.dialog.OnAffirmativeButtonClicked()
        Keys.onEnterPressed: root.dialog.OnAffirmativeButtonClicked()

        SuccessfulExportPanel {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Theme.spaceM)
            onOkClicked: root.dialog.OnAffirmativeButtonClicked()

            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.animationTime }
        }
    }
}
