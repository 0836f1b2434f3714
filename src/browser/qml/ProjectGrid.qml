import QtQuick
import Lumetra.App
import Lumetra.Browser

Item {
    id: root

    required property ProjectAndFileGridList grid
    readonly property ProjectListModel projects: grid.projects

    signal newProjectClicked(Item card)
    signal settingsClicked(string uuid)

    Connections {
        target: root.grid.newProjectCard

        // The newest project is the first.
        function onProjectCreated() {
            view.positionViewAtBeginning();
        }
    }

    CardGrid {
        id: view

        objectName: "projectGrid"
        anchors.fill: parent
        minimumCardWidth: Theme.compact ? 156 : 220
        // The cover is 16:10, and the texts and buttons lie below it.
        cellHeight: Math.round((cellWidth - gap - 12) / 1.6) + (root.grid.showsTrash ? 100 : 72) + gap
        reuseItems: true
        model: root.projects

        delegate: Item {
            id: cell

            required property var model
            required property int index

            width: view.cellWidth
            height: view.cellHeight
            // The view only stops drawing the cell of a removed row, and the Tab key would still reach it.
            visible: index >= 0

            ProjectCard {
                id: card

                anchors.fill: parent
                anchors.margins: view.gap / 2
                visible: cell.model.isProject ?? false
                project: cell.model
                projects: root.projects
                onMenuClicked: button => menu.openAt(button, cell.model.uuid, cell.model.owned)
            }

            Loader {
                anchors.fill: card
                active: cell.model.isProject === false

                sourceComponent: NewProjectTile {
                    id: tile

                    onClicked: {
                        view.positionViewAtEnd();
                        root.newProjectClicked(tile);
                    }
                }
            }
        }
    }

    ListState {
        readonly property bool trash: root.grid.showsTrash

        anchors.fill: parent
        loading: root.projects.loading && view.count === 0
        errorText: root.projects.errorText
        empty: view.count === 0
        emptyIcon: trash ? "delete_outline" : "people_outline"
        emptyTitle: trash ? Strings.get("project_trash_empty_title") : Strings.get("project_shared_empty_title")
        emptyText: trash ? Strings.get("project_trash_empty_text") : Strings.get("project_shared_empty_text")
        onRetry: root.projects.reload()
    }

    ProjectCardContextMenu {
        id: menu

        projects: root.projects
        onSettingsClicked: uuid => root.settingsClicked(uuid)
    }
}
