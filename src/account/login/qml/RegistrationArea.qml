import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

LoginForm {
    id: root

    objectName: "registrationArea"
    title: Strings.get("registration_title")
    subtitle: Strings.get("registration_subtitle")

    LoginField {
        objectName: "registrationName"
        label: Strings.get("registration_name")
        field: root.screen.registrationName
        readOnly: root.busy
        onAccepted: email.forceActiveFocus()
    }
    LoginField {
        id: email

        objectName: "registrationEmail"
        label: Strings.get("login_email")
        field: root.screen.registrationEmail
        readOnly: root.busy
        onAccepted: newPassword.forceActiveFocus()
    }
    LoginField {
        id: newPassword

        objectName: "registrationPassword"
        label: Strings.get("login_password")
        placeholder: Strings.get("registration_password_hint")
        field: root.screen.registrationPassword
        readOnly: root.busy
        onAccepted: repetition.forceActiveFocus()
    }
    LoginField {
        id: repetition

        objectName: "registrationRepeatPassword"
        label: Strings.get("registration_repeat_password")
        field: root.screen.registrationRepeatPassword
        readOnly: root.busy
        onAccepted: root.screen.HandleRegisterClick()
    }
    SubmitButton {
        objectName: "register"
        Layout.topMargin: Theme.spaceM
        text: Strings.get("registration_submit")
        busy: root.busy
        onClicked: root.screen.HandleRegisterClick()
    }
    AreaLink {
        objectName: "showLogin"
        question: Strings.get("registration_has_account")
        answer: Strings.get("login_sign_in")
        enabled: !root.busy
        onClicked: root.screen.ShowLoginScreen()
    }
}
