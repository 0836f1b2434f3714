import QtQuick
import QtQuick.Controls
import Lumetra.App

RadioButton {
    id: root

    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight)
    padding: Theme.spaceXS
    spacing: 12

    contentItem: BodyText {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        font.weight: root.checked ? Font.Medium : Font.Normal
        verticalAlignment: Text.AlignVCenter
    }
}
