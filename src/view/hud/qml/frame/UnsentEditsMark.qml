import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.View

// Stays while edits of the open project wait on this device, with their count; its tooltip says what becomes of them.
Control {
    id: root

    // Where the bar lies at the top of the window, the tooltip opens below the mark.
    property bool tipBelow: true

    objectName: "unsentEdits"
    visible: EditorSession.waitingEdits > 0
    implicitWidth: row.implicitWidth + 2 * Theme.spaceS
    implicitHeight: Theme.touchTarget
    hoverEnabled: true
    Accessible.name: EditorSession.waitingEditsText

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceXS

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "cloud_off"
            size: 20
            color: Theme.warning
        }
        CaptionText {
            objectName: "unsentEditsCount"
            anchors.verticalCenter: parent.verticalCenter
            text: EditorSession.waitingEdits
            color: Theme.warning
            font.weight: Font.Medium
        }
    }
    MouseArea {
        id: touch

        anchors.fill: parent
    }
    AppToolTip {
        y: root.tipBelow ? root.height + Theme.spaceXS : -implicitHeight - Theme.spaceXS
        visible: root.hovered || touch.pressed
        delay: 0
        text: EditorSession.waitingEditsText
    }
}
