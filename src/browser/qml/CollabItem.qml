import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

RowLayout {
    id: root

    required property ProjectPermissions permissions
    required property int index
    required property string name
    required property string email
    required property string imageUuid
    required property int level
    required property bool isSelf
    required property bool canChangeLevel
    required property bool canRemove

    objectName: "collaborator " + email
    height: 56
    spacing: Theme.spaceXS

    PersonLabel {
        Layout.fillHeight: false
        pictureSize: Theme.compact ? 32 : 40
        spacing: Theme.compact ? Theme.spaceS : 12
        name: root.name
        email: root.email
        imageUuid: root.imageUuid
    }

    DropdownMenu {
        objectName: "level"
        Layout.preferredWidth: 112
        enabled: root.canChangeLevel && !root.permissions.busy
        model: root.permissions.levelNames
        currentIndex: root.level
        onActivated: option => root.permissions.ModifyAccessForCollaborator(root.index, option)
    }

    IconButton {
        objectName: "remove"
        enabled: root.canRemove && !root.permissions.busy
        iconName: root.isSelf && root.canRemove ? "exit_to_app" : "close"
        iconColor: Theme.textMuted
        text: root.isSelf ? Strings.get("project_leave_title") : Strings.get("project_detail_delete_collab_topic")
        onClicked: root.permissions.DeleteCollaborator(root.index)
    }
}
