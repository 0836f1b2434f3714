import QtQuick
import Lumetra.App
import Lumetra.Browser

// A panel that fills the area: a header, and its children below that.
ClassicPanel {
    id: root

    default property alias content: body.data
    property alias title: header.title
    property alias subtitle: header.subtitle
    property alias actions: header.actions
    // Set it on a page that the drawer leads to: its header opens the drawer, where the others have a back button.
    property PcbDrawerHandler drawer

    signal backClicked

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: header.height
    }
    PageHeader {
        id: header

        width: parent.width
        navigationIcon: !root.drawer ? "arrow_back" : Theme.compact ? "menu" : ""
        navigationText: root.drawer ? Strings.get("drawer_open") : Strings.get("common_back")
        onNavigationClicked: root.drawer ? root.drawer.setOpen(true) : root.backClicked()
    }
}
