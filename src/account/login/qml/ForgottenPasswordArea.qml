import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

LoginForm {
    id: root

    objectName: "forgottenPasswordArea"
    title: Strings.get("forgotten_password_title")
    subtitle: Strings.get("forgotten_password_subtitle")

    LoginField {
        objectName: "forgottenPwEmail"
        label: Strings.get("login_email")
        field: root.screen.forgottenPwEmail
        readOnly: root.busy
        onAccepted: root.screen.HandlePasswordReminderClick()
    }
    SubmitButton {
        objectName: "sendReset"
        Layout.topMargin: Theme.spaceM
        text: Strings.get("forgotten_password_submit")
        busy: root.busy
        onClicked: root.screen.HandlePasswordReminderClick()
    }
    BackToLoginButton { screen: root.screen }
}
