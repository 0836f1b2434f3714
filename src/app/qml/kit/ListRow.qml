import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

// A row of a list or a drawer: icon, text, a second line, and its children at the end.
ItemDelegate {
    id: root

    default property alias trailing: row.data
    property string iconName
    property string detail
    property bool active: false

    implicitHeight: Math.max(detail ? 60 : Theme.touchTarget, implicitContentHeight)
    horizontalPadding: 12
    verticalPadding: 0
    hoverEnabled: true

    contentItem: RowLayout {
        id: row

        spacing: 12

        Icon {
            visible: name !== ""
            name: root.iconName
            color: !enabled ? Theme.textDisabled : root.active ? Theme.accent : Theme.textMuted
        }
        ColumnLayout {
            spacing: 2

            BodyText {
                Layout.fillWidth: true
                text: root.text
                color: !enabled ? Theme.textDisabled : root.active ? Theme.accent : Theme.text
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            CaptionText {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.detail
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: root.active ? Theme.accentSoft : root.highlighted ? Theme.hover : "transparent"

        StateLayer { control: root }
    }
}
