import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

LoginForm {
    id: root

    objectName: "loginArea"
    title: Strings.get("login_title")
    subtitle: Strings.get("login_subtitle")

    LoginField {
        objectName: "loginEmail"
        label: Strings.get("login_email")
        field: root.screen.loginEmail
        readOnly: root.busy
        onAccepted: root.screen.HandleStandardLoginClick()
    }
    LoginField {
        objectName: "loginPassword"
        label: Strings.get("login_password")
        field: root.screen.loginPassword
        readOnly: root.busy
        onAccepted: root.screen.HandleStandardLoginClick()
    }
    AppButton {
        objectName: "forgotPassword"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -Theme.spaceM
        Layout.bottomMargin: -Theme.spaceS
        Layout.rightMargin: -horizontalPadding
        kind: AppButton.Flat
        text: Strings.get("login_forgot_password")
        enabled: !root.busy
        onClicked: root.screen.ShowForgottenPasswordScreen()
    }
    SubmitButton {
        objectName: "signIn"
        text: Strings.get("login_sign_in")
        busy: root.busy
        onClicked: root.screen.HandleStandardLoginClick()
    }
    GoogleButton {
        visible: available
        enabled: !root.busy
    }
    AreaLink {
        objectName: "showRegistration"
        question: Strings.get("login_no_account")
        answer: Strings.get("login_create_account")
        enabled: !root.busy
        onClicked: root.screen.ShowRegistrationScreen()
    }
}
