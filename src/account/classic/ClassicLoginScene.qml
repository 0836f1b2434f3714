import QtQuick
import Lumetra.Account

FocusScope {
    id: root

    property bool testing: false

    PcbAccountScreenHandler {
        id: account

        onFocusDropped: nowhere.forceActiveFocus()
    }

    // Holds the keyboard while no field does.
    Item {
        id: nowhere

        focus: true
        Keys.onReturnPressed: account.handleReturnKey()
        Keys.onEnterPressed: account.handleReturnKey()
    }

    AccountScreen {
        anchors.fill: parent
        visible: !account.registering
        enabled: visible
        screen: account
        onTestPageRequested: root.testing = true
    }
    RegisterScreen {
        anchors.fill: parent
        visible: account.registering
        enabled: visible
        form: account.registration
        onBackRequested: account.handleAlreadyMemberClick()
    }
    LoginTestPage {
        anchors.fill: parent
        visible: root.testing
        enabled: visible
        focus: visible
        onCloseRequested: {
            root.testing = false;
            nowhere.forceActiveFocus();
        }
    }
}
