import QtQuick
import QtQuick.Controls
import Lumetra.App

Switch {
    id: root

    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight)
    padding: Theme.spaceXS
    spacing: 12

    contentItem: BodyText {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        verticalAlignment: Text.AlignVCenter
        // One line, like the switch: a label that wraps while the switch has no width yet leaves a layout with a
        // row too tall.
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
