import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// The long row of avatars, in which a divider follows the first.
RowLayout {
    id: root

    required property SharedWithLongPanelHandler handler

    objectName: "sharedWithLong"
    spacing: Theme.spaceS

    Repeater {
        model: root.handler?.avatars

        Row {
            id: entry

            required property int index
            required property var modelData

            spacing: root.spacing

            Avatar {
                objectName: "collabAvatar"
                name: entry.modelData.name
                imageUuid: entry.modelData.imageUuid
            }
            Rectangle {
                objectName: "divider"
                anchors.verticalCenter: parent.verticalCenter
                width: 1
                height: Theme.spaceXL
                visible: entry.index === 0 && (root.handler?.dividerShown ?? false)
                color: Theme.outline
            }
        }
    }
    PlusMembersButton {
        text: root.handler?.plusMembersText ?? ""
        onClicked: root.handler.showList()
    }
    IconButton {
        objectName: "showList"
        iconName: "people_outline"
        iconColor: Theme.accent
        text: Strings.get("collab_show_list")
        onClicked: root.handler.showList()
    }
    Item { Layout.fillWidth: true }
}
