import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

Rectangle {
    id: root

    required property MainMenuBar bar
    required property SignedInAccount account

    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: Theme.spaceXS

        RowLayout {
            Layout.leftMargin: Theme.spaceS
            Layout.preferredHeight: 64
            Layout.bottomMargin: Theme.spaceS
            Layout.fillHeight: false
            spacing: 12

            Icon {
                name: "logo"
                size: 32
                color: Theme.accent
            }

            TitleText { text: Strings.get("app_name") }
        }

        MenuBarItems {
            ListRow {
                required property int index
                required property var modelData

                objectName: modelData.name
                Layout.fillWidth: true
                iconName: modelData.icon
                text: modelData.text
                active: root.bar.selectedItem === index
                onClicked: root.bar.OnButtonClicked(index)
            }
        }

        Item { Layout.fillHeight: true }

        PersonLabel {
            objectName: "signedInUser"
            Layout.margins: Theme.spaceS
            Layout.fillHeight: false
            visible: email !== "" && root.height >= 400
            name: root.account.userName
            email: root.account.userEmail
            imageUuid: root.account.imageUuid
        }
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.divider
    }
}
