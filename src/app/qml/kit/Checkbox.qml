import QtQuick
import QtQuick.Controls
import Lumetra.App

CheckBox {
    id: root

    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight)
    padding: Theme.spaceXS
    spacing: 12

    contentItem: BodyText {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        verticalAlignment: Text.AlignVCenter
    }
}
