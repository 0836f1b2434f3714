import QtQuick
import Lumetra.App

// A button of an EditorFrame's toolbar: an icon over a short label. `text` is the tooltip.
IconButton {
    id: root

    property string label
    // Marks a button from which others unfold.
    property bool hasMore: false

    implicitWidth: Theme.compact ? 51 : 68
    implicitHeight: Theme.compact ? 56 : 60
    // Beside the column of a wide window's toolbar, where a tooltip above would hide the button before.
    tipBeside: !Theme.compact

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -7
            name: root.iconName
            color: root.enabled ? root.iconColor : Theme.textDisabled
        }
        CaptionText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 15
            text: root.label
            color: root.active ? Theme.accent : Theme.textMuted
            font.pixelSize: Theme.compact ? 10 : 11
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.compact ? 1 : 2
            y: Theme.compact ? 2 : 15
            visible: root.hasMore
            name: "arrow_drop_down"
            rotation: Theme.compact ? 180 : -90
            size: 16
            color: root.active ? Theme.accent : Theme.textDisabled
        }
    }
}
