import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

ClassicSheet {
    handler: DeleteConfirmationPanelHandler { id: confirmation }

    TitleText {
        Layout.fillWidth: true
        text: confirmation.title
    }
    BodyText {
        Layout.fillWidth: true
        text: confirmation.bodyText
        color: Theme.textMuted
    }
    Row {
        Layout.alignment: Qt.AlignRight
        Layout.bottomMargin: -Theme.spaceS
        spacing: Theme.spaceS

        AppButton {
            objectName: "cancel"
            kind: AppButton.Flat
            text: Strings.get("common_cancel").toUpperCase()
            onClicked: confirmation.closePanel()
        }
        AppButton {
            objectName: "confirm"
            destructive: true
            text: Strings.get("common_delete").toUpperCase()
            onClicked: confirmation.onOkBtnClicked()
        }
    }
}
