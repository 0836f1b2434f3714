import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

ClassicSheet {
    preferredWidth: 560
    transientHeight: suggestions.visible ? suggestions.height + Theme.spaceS : 0
    handler: ProjectCollabManagementPanelHandler { id: sharing }

    TitleText {
        Layout.fillWidth: true
        text: Strings.get("project_collab_man_panel_label")
    }
    BodyText {
        Layout.fillWidth: true
        Layout.topMargin: -12
        text: sharing.projectName
        color: Theme.textMuted
    }
    Repeater {
        model: sharing.listItems

        CollaboratorPanelItem { panel: sharing }
    }
    Divider { Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.spaceS

        InputField {
            objectName: "emailInput"
            Layout.fillWidth: true
            label: Strings.get("collab_invite_label")
            placeholder: Strings.get("collab_invite_placeholder")
            field: sharing.emailInput
            onAccepted: sharing.onAddClick()
        }
        DropdownMenu {
            objectName: "accessControllDropdown"
            Layout.preferredWidth: 112
            Layout.alignment: Qt.AlignBottom
            model: sharing.accessNames
            currentIndex: sharing.accessOption
            onActivated: option => sharing.accessOption = option
        }
    }
    CollaboratorSuggestions {
        id: suggestions

        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceS
        handler: sharing.autocomplete
    }
    Row {
        Layout.alignment: Qt.AlignRight
        Layout.bottomMargin: -Theme.spaceS
        spacing: Theme.spaceS

        AppButton {
            objectName: "btnClear"
            visible: sharing.hasAddress
            kind: AppButton.Flat
            text: Strings.get("common_clear").toUpperCase()
            onClicked: sharing.onClearClick()
        }
        AppButton {
            objectName: "btnAdd"
            visible: sharing.hasAddress
            text: Strings.get("collab_add").toUpperCase()
            onClicked: sharing.onAddClick()
        }
        AppButton {
            objectName: "btnDone"
            visible: !sharing.hasAddress
            text: Strings.get("collab_done").toUpperCase()
            onClicked: sharing.onDoneClick()
        }
    }
}
