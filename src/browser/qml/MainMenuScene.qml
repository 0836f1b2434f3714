import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// The menu bar stands beside the content, or below it in a narrow window.
FocusScope {
    id: root

    readonly property ContentFrameHandler frame: menu.frame

    MainMenu {
        id: menu

        objectName: "MainMenu"
    }

    SideMenuBar {
        id: sideBar

        width: visible ? (root.width < 1000 ? 208 : 248) : 0
        height: root.height
        visible: !Theme.compact
        bar: root.frame.bar
        account: root.frame.settingsPage
    }

    BottomMenuBar {
        id: bottomBar

        anchors.bottom: parent.bottom
        width: root.width
        height: visible ? implicitHeight : 0
        visible: Theme.compact
        bar: root.frame.bar
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: sideBar.width
        anchors.bottomMargin: bottomBar.height
        spacing: 0

        ContentHeader {
            Layout.fillWidth: true
            Layout.fillHeight: false
            frame: root.frame
            onNewProjectClicked: button => form.openAt(button)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListState {
                anchors.fill: parent
                loading: root.frame.page === ContentFrameHandler.Waiting
            }

            ProjectGrid {
                anchors.fill: parent
                visible: root.frame.page === ContentFrameHandler.Grid && !root.frame.grid.showsFiles
                grid: root.frame.grid
                onNewProjectClicked: card => form.openAt(card)
                onSettingsClicked: uuid => root.frame.OpenProjectSettingsForSelectedProject(uuid)
            }

            ExportedFileGrid {
                anchors.fill: parent
                visible: root.frame.page === ContentFrameHandler.Grid && root.frame.grid.showsFiles
                grid: root.frame.grid
            }

            Loader {
                anchors.fill: parent
                active: root.frame.page === ContentFrameHandler.Settings
                sourceComponent: SettingsView { page: root.frame.settingsPage }
            }

            Loader {
                anchors.fill: parent
                active: root.frame.page === ContentFrameHandler.ProjectSettings
                sourceComponent: ProjectSettingsView { page: root.frame.projectSettings }
            }
        }
    }

    NewProjectForm {
        id: form

        card: root.frame.grid.newProjectCard
    }
}
