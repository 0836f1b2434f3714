import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

MenuItem {
    id: root

    property string iconName
    property bool destructive: false

    implicitHeight: visible ? Theme.touchTarget : 0
    horizontalPadding: 12
    verticalPadding: 0
    indicator: null

    contentItem: RowLayout {
        spacing: 12

        Icon {
            visible: name !== ""
            name: root.iconName
            color: !enabled ? Theme.textDisabled : root.destructive ? Theme.error : Theme.textMuted
        }
        BodyText {
            Layout.fillWidth: true
            text: root.text
            color: !enabled ? Theme.textDisabled : root.destructive ? Theme.error : Theme.text
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Icon {
            visible: root.checked
            name: "check"
            color: Theme.accent
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: root.down ? Theme.pressed : root.highlighted ? Theme.hover : "transparent"
    }
}
