import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumetra.App

ApplicationWindow {
    id: root

    property Item scene
    readonly property Item sceneHost: host

    // A screen smaller than the usual window, such as a phone's, is filled.
    readonly property bool smallScreen: Screen.desktopAvailableWidth < 1280 || Screen.desktopAvailableHeight < 800

    width: smallScreen ? Screen.desktopAvailableWidth : 1280
    height: smallScreen ? Screen.desktopAvailableHeight : 800
    minimumWidth: 360
    minimumHeight: 360
    title: Strings.get("app_name")
    color: Theme.background
    font.family: "Roboto"

    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Material.primary: Theme.surface
    Material.background: Theme.surface
    Material.foreground: Theme.text

    onSceneChanged: {
        if (scene)
            scene.anchors.fill = host;
    }
    onClosing: close => {
        close.accepted = AppShell.mayClose();
    }

    Binding {
        target: Theme
        property: "windowWidth"
        value: root.width
    }

    FocusScope {
        id: host

        anchors.fill: parent
        focus: true

        Keys.onEscapePressed: AppShell.pressBack(true)
        Keys.onBackPressed: AppShell.pressBack()

        Icon {
            anchors.centerIn: parent
            visible: !root.scene
            name: "logo"
            size: 96
            color: Theme.accent
        }
    }

    // Above the overlay, which holds the dialogs.
    Toast {
        parent: root.contentItem.parent
        z: root.Overlay.overlay.z + 1
    }
}
