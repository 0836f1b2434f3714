import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

// Confirms an export. Whoever shows it closes it on `okClicked`.
Card {
    id: root

    signal okClicked

    objectName: "successfulExportPanel"
    implicitWidth: 380
    padding: Theme.spaceL
    spacing: Theme.spaceS

    SuccessfulExportPanelHandler { id: handler }

    TitleText {
        Layout.fillWidth: true
        text: Strings.get("project_export_confirmation_dialog_title")
    }
    BodyText {
        Layout.fillWidth: true
        text: Strings.get("project_export_confirmation_dialog_body")
        color: Theme.textMuted
    }
    Checkbox {
        objectName: "dontShowAgain"
        Layout.fillWidth: true
        text: Strings.get("project_export_dont_show_again")
        checked: handler.dontShowAgain
        onToggled: handler.dontShowAgain = checked
    }
    AppButton {
        objectName: "okBtn"
        Layout.alignment: Qt.AlignRight
        text: Strings.get("common_ok")
        onClicked: root.okClicked()
    }
}
