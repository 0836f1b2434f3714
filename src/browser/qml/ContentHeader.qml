import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// The page's title and actions. In a narrow frame the Projects/Trash switch gets a row of its own.
Item {
    id: root

    required property ContentFrameHandler frame
    readonly property bool narrow: width < 640

    signal newProjectClicked(Item button)

    implicitHeight: rows.implicitHeight + 2 * rows.y - Theme.spaceS

    GridLayout {
        id: rows

        x: Theme.pageMargin
        y: Theme.compact ? 12 : 20
        width: root.width - 2 * x
        rowSpacing: Theme.spaceS
        columnSpacing: Theme.spaceM

        RowLayout {
            Layout.minimumHeight: Theme.touchTarget
            spacing: Theme.spaceXS

            IconButton {
                objectName: "back"
                Layout.leftMargin: -Theme.spaceS
                visible: root.frame.page === ContentFrameHandler.ProjectSettings
                iconName: "arrow_back"
                text: Strings.get("common_back")
                onClicked: root.frame.CloseProjectSettings()
            }

            TitleText {
                objectName: "title"
                Layout.fillWidth: true
                text: root.frame.title
                font.pixelSize: Theme.compact ? 24 : Theme.fontHeadline
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }

            NewVersionButton {}
            SettingsPopupMenu { visible: root.frame.page === ContentFrameHandler.Settings }
        }

        AppButton {
            id: newProject

            objectName: "newProject"
            Layout.row: 0
            Layout.column: 1
            visible: root.frame.switchShown && !root.frame.grid.showsTrash
            iconName: "add"
            text: Strings.get("project_new")
            onClicked: root.newProjectClicked(newProject)
        }

        SegmentedControl {
            objectName: "ptSwitch"
            Layout.row: root.narrow ? 1 : 0
            Layout.column: root.narrow ? 0 : 2
            Layout.columnSpan: root.narrow ? 2 : 1
            Layout.fillWidth: root.narrow
            Layout.preferredWidth: 200
            visible: root.frame.switchShown
            model: [Strings.get("main_menu_projects"), Strings.get("main_menu_trash")]
            currentIndex: root.frame.grid.showsTrash ? 1 : 0
            onActivated: index => root.frame.OnPtSwitchStanceChanged(index === 1)
        }
    }
}
