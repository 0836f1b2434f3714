import QtQuick
import Lumetra.App

// Arrows at the four edges of its parent, for a scene to show while the view can be pushed that way.
Item {
    property alias isVisible: panel.visible

    anchors.fill: parent

    Item {
        id: panel

        anchors.fill: parent
        visible: false

        Repeater {
            model: [Qt.point(0.5, 0), Qt.point(1, 0.5), Qt.point(0.5, 1), Qt.point(0, 0.5)]

            Icon {
                required property int index
                required property point modelData

                x: modelData.x * (panel.width - width)
                y: modelData.y * (panel.height - height)
                name: "expand_less"
                rotation: 90 * index
                size: Theme.touchTarget
                color: Theme.textMuted
            }
        }
    }
}
