import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

SettingsSection {
    id: root

    required property ProjectPermissions permissions
    // The height that the section may take.
    property real room: Infinity

    title: Strings.get("project_permissions")
    subtitle: Strings.get("project_permissions_text")

    ListView {
        id: list

        objectName: "collaborators"
        Layout.fillWidth: true
        Layout.preferredHeight: root.permissions.CalculateIdealSize(count, root.room - (invitation.visible ? 81 : 0))
        visible: !root.permissions.failed
        spacing: 25
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: root.permissions
        ScrollBar.vertical: AppScrollBar {}

        delegate: CollabItem {
            width: list.width
            permissions: root.permissions
        }

        Spinner {
            anchors.centerIn: parent
            visible: list.count === 0
        }
    }

    ListState {
        Layout.fillWidth: true
        errorText: root.permissions.failed ? Strings.get("project_detail_error_loading_collaborators_text") : ""
        onRetry: root.permissions.LoadCollaborators()
    }

    NewCollabItem {
        id: invitation

        visible: root.permissions.inviteActive
        permissions: root.permissions
    }

    RowLayout {
        Layout.alignment: Qt.AlignRight
        visible: root.permissions.canInvite
        spacing: Theme.spaceS

        AppButton {
            objectName: "inviteSomeone"
            visible: !invitation.visible
            kind: AppButton.Outlined
            iconName: "person_add"
            text: Strings.get("project_invite_someone")
            onClicked: root.permissions.OnInviteSomeoneButtonClicked()
        }

        AppButton {
            objectName: "cancelInvitation"
            visible: invitation.visible
            kind: AppButton.Flat
            text: Strings.get("common_cancel")
            onClicked: root.permissions.cancelInvitation()
        }

        AppButton {
            objectName: "invite"
            visible: invitation.visible
            busy: root.permissions.busy
            text: Strings.get("project_invite")
            onClicked: root.permissions.AddNewCollaborator()
        }
    }
}
