import QtQuick
import Lumetra.Account

FocusScope {
    id: root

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
    }
    RegisterScreen {
        anchors.fill: parent
        visible: account.registering
        enabled: visible
        form: account.registration
        onBackRequested: account.handleAlreadyMemberClick()
    }
}
