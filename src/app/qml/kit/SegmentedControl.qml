import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

// Tabs, or a choice among a few short texts: bind `currentIndex` and handle `activated`. Named "option0"...
Rectangle {
    id: root

    property alias model: segments.model
    property int currentIndex: 0

    signal activated(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.touchTarget
    radius: Theme.radius + Theme.spaceXS
    color: Theme.background
    border.color: Theme.divider

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0

        Repeater {
            id: segments

            AbstractButton {
                id: segment

                required property int index
                required property string modelData
                readonly property bool active: index === root.currentIndex

                objectName: "option" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalPadding: Theme.spaceM
                hoverEnabled: true
                text: modelData
                onClicked: root.activated(index)

                contentItem: BodyText {
                    text: segment.text
                    color: !enabled ? Theme.textDisabled : segment.active ? Theme.accent : Theme.textMuted
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Theme.spaceXS
                        radius: Theme.radius
                        color: segment.active ? Theme.accentSoft : "transparent"

                        StateLayer { control: segment }
                    }
                }
            }
        }
    }
}
