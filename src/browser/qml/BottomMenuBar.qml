import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.Browser

Rectangle {
    id: root

    required property MainMenuBar bar

    implicitHeight: 72
    color: Theme.surface

    Divider { width: parent.width }

    Row {
        MenuBarItems {
            AbstractButton {
                id: button

                required property int index
                required property var modelData
                readonly property bool active: root.bar.selectedItem === index

                objectName: modelData.name
                width: root.width / 4
                height: root.height
                text: modelData.text
                onClicked: root.bar.OnButtonClicked(index)

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    width: 60
                    height: 32
                    radius: 16
                    color: button.active ? Theme.accentSoft : "transparent"

                    StateLayer {
                        control: button
                        radius: parent.radius
                    }

                    Icon {
                        anchors.centerIn: parent
                        name: button.modelData.icon
                        color: button.active ? Theme.accent : Theme.textMuted
                    }
                }

                CaptionText {
                    y: 47
                    width: parent.width
                    text: button.text
                    color: button.active ? Theme.text : Theme.textMuted
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
}
