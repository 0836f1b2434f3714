import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// The short row of avatars, with the button that invites more.
RowLayout {
    id: root

    required property SharedWithPanelHandler handler

    objectName: "sharedWith"
    spacing: Theme.spaceS

    Repeater {
        model: root.handler?.avatars

        Avatar {
            id: avatar

            required property int index
            required property var modelData

            objectName: "collabAvatar"
            name: modelData.name
            imageUuid: modelData.imageUuid

            TapHandler { onTapped: root.handler.onAvatarClick(avatar.index) }
        }
    }
    PlusMembersButton {
        text: root.handler?.plusMembersText ?? ""
        onClicked: root.handler.onAddCollabBtnClick()
    }
    IconButton {
        objectName: "addCollabBtn"
        iconName: "person_add"
        iconColor: Theme.accent
        text: Strings.get("project_collab_man_panel_label")
        onClicked: root.handler.onAddCollabBtnClick()
    }
    Item { Layout.fillWidth: true }
}
