import QtQuick
import Lumetra.App
import Lumetra.Browser
import Lumetra.Export

// The main menu of the classic and unified designs. The drawer stands beside the panels, or slides over them in a
// narrow window.
FocusScope {
    id: root

    readonly property bool narrow: Theme.compact

    onNarrowChanged: menu.drawer.setOpen(false)

    Binding {
        target: ClassicScaler
        property: "windowHeight"
        value: root.height
    }
    Binding {
        target: ClassicScaler
        property: "enlarged"
        value: drawer.scaler.enlarged
    }

    // It holds the PanelLoader, so it is made before the panels.
    MainMenuHandler {
        id: menu

        objectName: "MainMenuHandler"
    }

    Item {
        objectName: "main_panel"
        anchors.fill: parent
        anchors.leftMargin: root.narrow ? 0 : drawer.width

        ClassicPanel {
            handler: PlainPanelHandler { kind: PlainPanelHandler.LoadingData }

            ListState {
                anchors.fill: parent
                loading: true
            }
        }
        ProjectPanel { drawer: menu.drawer }
        ProjectDetailPanel {}
        ProjectInfoPanel {}
        ProjectGalleryPanel {}
        DeleteConfirmationPanel {}
        ClassicPage {
            drawer: menu.drawer
            title: Strings.get("main_menu_exported_files")

            handler: PlainPanelHandler {
                kind: PlainPanelHandler.Exports
                onLoaded: files.loadIfShown()
            }

            ExportsPanel {
                id: files

                anchors.fill: parent
            }
        }
        AccountPanel { onOwnProjectsRequested: menu.drawer.onItemClick(PcbDrawerHandler.Projects) }
        AboutPanel { drawer: menu.drawer }
        ProjectCollabManagementPanel {}
        ProjectMetaInputPanel {}
    }

    Rectangle {
        objectName: "drawerScrim"
        anchors.fill: parent
        visible: menu.drawer.open
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
            onClicked: menu.drawer.setOpen(false)
            onWheel: wheel => wheel.accepted = true
        }
    }

    PcbDrawer {
        id: drawer

        // From 0 to 1, of the drawer that slides.
        property real slidIn: menu.drawer.open ? 1 : 0

        x: root.narrow ? Math.round((slidIn - 1) * width) : 0
        width: ClassicScaler.drawerWidth
        height: root.height
        visible: !root.narrow || slidIn > 0
        handler: menu.drawer

        Behavior on slidIn {
            NumberAnimation { duration: Theme.animationTime; easing.type: Easing.OutCubic }
        }
    }
}
