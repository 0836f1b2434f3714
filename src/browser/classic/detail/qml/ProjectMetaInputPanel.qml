import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// Asks for a project's name, over the panel that it was opened from.
ClassicSheet {
    id: root

    preferredWidth: 400
    handler: ProjectMetaInputPanelHandler { id: input }

    TitleText {
        Layout.fillWidth: true
        text: input.renaming ? Strings.get("project_info_change_name") : Strings.get("project_new")
    }
    InputField {
        id: name

        objectName: "fieldName"
        Layout.fillWidth: true
        field: input.fieldName
        selectOnFocus: true
        onAccepted: input.onOkBtnClick()
    }
    Row {
        Layout.alignment: Qt.AlignRight
        Layout.bottomMargin: -Theme.spaceS
        spacing: Theme.spaceS

        AppButton {
            objectName: "cancelBtn"
            kind: AppButton.Flat
            text: Strings.get("common_cancel").toUpperCase()
            onClicked: input.onCancelBtnClick()
        }
        AppButton {
            objectName: "okBtn"
            enabled: !input.saving
            text: Strings.get("common_ok")
            onClicked: input.onOkBtnClick()
        }
    }
}
