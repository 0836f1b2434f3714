import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

LoginForm {
    id: root

    // Enlarges its fields and its links further on a small display.
    required property LoginPanelRightSideScaler scaler
    readonly property real linkScale: scaler.scales["register_forgotten_pw_holder"] ?? 1

    objectName: "loginArea"
    title: Strings.get("login_title")
    subtitle: Strings.get("login_subtitle")

    KeptEditsNote {
        Layout.bottomMargin: Theme.spaceXS
        text: root.screen.keptEditsText
    }
    Magnified {
        objectName: "login_data_holder"
        factor: root.scaler.scales[objectName] ?? 1
        spacing: root.scaler.spacings[objectName] ?? Theme.spaceM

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
    }
    // The other of the two links to another area, enlarged with them.
    Magnified {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -Theme.spaceM
        Layout.bottomMargin: -Theme.spaceS
        Layout.rightMargin: -forgotPassword.horizontalPadding
        factor: root.linkScale

        AppButton {
            id: forgotPassword

            objectName: "forgotPassword"
            kind: AppButton.Flat
            text: Strings.get("login_forgot_password")
            enabled: !root.busy
            onClicked: root.screen.ShowForgottenPasswordScreen()
        }
    }
    ColumnLayout {
        objectName: "button_panel"
        Layout.fillWidth: true
        spacing: root.scaler.spacings[objectName] ?? Theme.spaceM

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
    }
    Magnified {
        objectName: "register_forgotten_pw_holder"
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        factor: root.linkScale

        AreaLink {
            objectName: "showRegistration"
            question: Strings.get("login_no_account")
            answer: Strings.get("login_create_account")
            enabled: !root.busy
            onClicked: root.screen.ShowRegistrationScreen()
        }
    }
}
