import QtQuick
import Lumetra.App
import Lumetra.Browser

// A panel that is loaded over another: its children form a column on a sheet in the middle.
ClassicPanel {
    id: root

    default property alias content: column.content
    property real preferredWidth: 440
    // The height of content that comes and goes. The sheet grows downwards for it, so that what is above stays put.
    property real transientHeight: 0

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Panel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Math.min(root.transientHeight / 2, (parent.height - height) / 2 - Theme.spaceM)
        width: Math.min(root.preferredWidth, parent.width - 2 * Theme.spaceM)
        height: Math.min(column.implicitHeight, parent.height - 2 * Theme.spaceM)
        radius: Theme.radiusLarge

        ScrollColumn {
            id: column

            anchors.fill: parent
            padding: Theme.spaceL
            maximumWidth: Infinity
        }
    }
}
