import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

ScrollColumn {
    id: root

    required property PcbAccountScreenHandler screen

    // A long press on the version asks for the login test page.
    signal testPageRequested

    objectName: "accountScreen"
    maximumWidth: 420
    centered: true

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.spaceS
        spacing: 12

        Icon {
            name: "logo"
            size: 40
            color: Theme.accent
        }
        TitleText {
            text: Strings.get("app_name")
            font.pixelSize: Theme.fontHeadline
        }
    }

    Card {
        Layout.fillWidth: true
        padding: Theme.pageMargin
        bottomPadding: Theme.spaceS

        KeptEditsNote {
            Layout.bottomMargin: Theme.spaceS
            text: root.screen.keptEditsText
        }
        LoginField {
            objectName: "if_email"
            label: Strings.get("login_email")
            field: root.screen.email
            readOnly: root.screen.busy
            onAccepted: root.screen.handleReturnKey()
        }
        LoginField {
            objectName: "if_password"
            label: Strings.get("login_password")
            field: root.screen.password
            readOnly: root.screen.busy
            onAccepted: root.screen.handleReturnKey()
        }
        SubmitButton {
            objectName: "signIn"
            Layout.topMargin: Theme.spaceS
            text: Strings.get("login_sign_in")
            busy: root.screen.busy
            onClicked: root.screen.handleStandardLoginClick()
        }
        RowLayout {
            Layout.topMargin: -Theme.spaceS
            Layout.leftMargin: -12
            Layout.rightMargin: -12
            enabled: !root.screen.busy
            spacing: 0

            AppButton {
                objectName: "showRegistration"
                kind: AppButton.Flat
                text: Strings.get("login_create_account")
                onClicked: root.screen.handleRegisterClick()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "forgotPassword"
                kind: AppButton.Flat
                text: Strings.get("login_forgot_password")
                onClicked: root.screen.onForgottenPasswordClicked()
            }
        }
    }

    AccountPanel {
        objectName: "registerInfoPanel"
        visible: root.screen.panel === PcbAccountScreenHandler.RegisterInfo
        text: Strings.get("registration_info_panel")
        onClosed: root.screen.closePanel()
    }
    AccountPanel {
        objectName: "forgottenPasswordPanel"
        visible: root.screen.panel === PcbAccountScreenHandler.ForgottenPassword
        text: Strings.get("forgotten_password_panel")
        onClosed: root.screen.closePanel()

        RowLayout {
            Layout.rightMargin: Theme.spaceM
            Layout.bottomMargin: 12
            spacing: Theme.spaceS

            LoginField {
                objectName: "resetEmail"
                Layout.alignment: Qt.AlignTop
                Layout.minimumWidth: 0
                field: root.screen.forgottenPassword.email
                placeholder: Strings.get("login_email")
                selectOnFocus: true
                onAccepted: root.screen.forgottenPassword.okBtnPressed()
            }
            SubmitButton {
                objectName: "sendReset"
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                kind: AppButton.Outlined
                text: Strings.get("common_ok")
                onClicked: root.screen.forgottenPassword.okBtnPressed()
            }
        }
    }

    CaptionText {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceS
        text: Strings.get("login_other_accounts")
    }
    RowLayout {
        enabled: !root.screen.busy
        spacing: Theme.spaceS

        GoogleButton {
            Layout.preferredWidth: 1
            text: Strings.get("login_google")
        }
        SubmitButton {
            objectName: "twitterSignIn"
            Layout.preferredWidth: 1
            kind: AppButton.Outlined
            text: Strings.get("login_twitter")
            onClicked: root.screen.handleTwitterBtnClicked()
        }
        SubmitButton {
            objectName: "facebookSignIn"
            Layout.preferredWidth: 1
            kind: AppButton.Outlined
            text: Strings.get("login_facebook")
            onClicked: root.screen.handleFacebookBtnClicked()
        }
    }

    LegalLinks { Layout.alignment: Qt.AlignHCenter }
    CaptionText {
        objectName: "versionText"
        Layout.alignment: Qt.AlignHCenter
        text: root.screen.versionText

        TapHandler { onLongPressed: root.testPageRequested() }
    }
}
