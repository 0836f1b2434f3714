import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

// Tries the login operations one by one.
FocusScope {
    id: root

    signal closeRequested

    objectName: "loginTestPage"
    Keys.onEscapePressed: root.closeRequested()
    Keys.onBackPressed: root.closeRequested()

    LoginPageHandler { id: page }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: Strings.get("login_test_page")
            onNavigationClicked: root.closeRequested()
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maximumWidth: 420
            centered: true

            Repeater {
                model: [
                    { name: "testLogin", text: "login_test_login", run: () => page.onLoginBtnClick() },
                    { name: "testGoogle", text: "login_test_google", run: () => page.onGoogleLoginBtnClick() },
                    { name: "testLogout", text: "login_test_logout", run: () => page.onLogoutBtnClick() },
                    { name: "testRead", text: "login_test_read", run: () => page.onReadFromDbClick() },
                    { name: "testWrite", text: "login_test_write", run: () => page.onWriteToDbClick() },
                    { name: "testClose", text: "login_test_close", run: () => page.onCloseDbConnectionClick() }
                ]

                AppButton {
                    required property var modelData

                    objectName: modelData.name
                    Layout.fillWidth: true
                    kind: AppButton.Outlined
                    text: Strings.get(modelData.text)
                    onClicked: modelData.run()
                }
            }
        }
    }
}
