import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

AppButton {
    required property LoginScreen screen

    objectName: "showLogin"
    Layout.alignment: Qt.AlignHCenter
    kind: AppButton.Flat
    iconName: "arrow_back"
    text: Strings.get("login_back")
    enabled: !screen.busy
    onClicked: screen.ShowLoginScreen()
}
