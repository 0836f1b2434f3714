import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

ColumnLayout {
    id: root

    required property PcbRegisterScreenHandler form

    signal backRequested

    objectName: "registerScreen"
    spacing: 0

    PageHeader {
        title: Strings.get("registration_title")
        navigationText: Strings.get("login_back")
        onNavigationClicked: root.backRequested()
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        maximumWidth: 420
        centered: !Theme.compact

        Card {
            Layout.fillWidth: true
            padding: Theme.pageMargin

            BodyText {
                Layout.fillWidth: true
                text: Strings.get("registration_subtitle")
                color: Theme.textMuted
            }
            LoginField {
                objectName: "input_name"
                label: Strings.get("registration_name")
                field: root.form.name
                onAccepted: root.form.handleRegisterClick()
            }
            LoginField {
                objectName: "input_email"
                label: Strings.get("login_email")
                field: root.form.email
                onAccepted: root.form.handleRegisterClick()
            }
            LoginField {
                objectName: "input_password"
                label: Strings.get("login_password")
                placeholder: Strings.get("registration_password_hint")
                field: root.form.password
                onAccepted: root.form.handleRegisterClick()
            }
            LoginField {
                objectName: "input_retype_password"
                label: Strings.get("registration_repeat_password")
                field: root.form.password2
                onAccepted: root.form.handleRegisterClick()
            }
            SubmitButton {
                objectName: "register"
                Layout.topMargin: Theme.spaceS
                text: Strings.get("registration_submit")
                enabled: root.form.validUi
                onClicked: root.form.handleRegisterClick()
            }
        }
        AreaLink {
            objectName: "back_btn"
            question: Strings.get("registration_has_account")
            answer: Strings.get("login_sign_in")
            onClicked: root.backRequested()
        }
    }
}
