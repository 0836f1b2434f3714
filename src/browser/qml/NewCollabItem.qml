import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// Whom to invite, and as what.
RowLayout {
    id: root

    required property ProjectPermissions permissions

    spacing: Theme.spaceS

    InputField {
        objectName: "inviteEmail"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        placeholder: Strings.get("account_screen_email")
        field: root.permissions.inviteEmail
        onAccepted: root.permissions.AddNewCollaborator()
    }

    DropdownMenu {
        objectName: "inviteLevel"
        Layout.preferredWidth: 112
        Layout.alignment: Qt.AlignTop
        model: root.permissions.levelNames.slice(1)
        currentIndex: root.permissions.inviteOption
        onActivated: option => root.permissions.inviteOption = option
    }
}
