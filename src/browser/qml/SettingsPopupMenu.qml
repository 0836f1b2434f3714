import QtQuick
import Lumetra.Account
import Lumetra.App

IconButton {
    objectName: "settingsMenu"
    iconName: "more_vert"
    text: Strings.get("main_menu_more")
    onClicked: popup.open()

    LogoutHandler { id: logout }

    AppMenu {
        id: popup

        x: parent.width - width

        AppMenuItem {
            objectName: "logout"
            iconName: "exit_to_app"
            text: Strings.get("account_screen_logout")
            onTriggered: logout.handleLogoutClick()
        }
    }
}
