import QtQuick
import Lumetra.App

// An image by `imageUuid` or `url`, with a placeholder while it loads and when there is none.
Picaso {
    id: root

    property string placeholderIcon: "image"

    fitType: Picaso.CROP

    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        visible: root.status !== Picaso.Ready
        radius: root.radius
        color: Theme.surfaceRaised

        Icon {
            anchors.centerIn: parent
            name: root.status === Picaso.Loading ? "hourglass_empty"
                : root.status === Picaso.Failed ? "broken_image" : root.placeholderIcon
            size: Math.min(root.width, root.height) < 96 ? Theme.iconSize : 40
            color: Theme.textDisabled
        }
    }
}
