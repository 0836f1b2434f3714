import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.Browser

ClassicPage {
    id: root

    // Keeps the last projects clear of the add button.
    readonly property int endMargin: addButton.height + 2 * Theme.spaceM
    readonly property ProjectPanelScaler scaler: ProjectPanelScaler {}

    title: projectPanel.title

    handler: ProjectPanelHandler {
        id: projectPanel

        // The newest project is the first.
        onProjectCreated: view.item.positionViewAtBeginning()
    }

    actions: Row {
        NewVersionButton {}
        Repeater {
            // In the order of ProjectPanelHandler.View.
            model: [
                { name: "viewCards", icon: "view_module", text: Strings.get("project_view_cards") },
                { name: "viewTiles", icon: "image", text: Strings.get("project_view_tiles") },
                { name: "viewRows", icon: "view_list", text: Strings.get("project_view_rows") }
            ]

            IconButton {
                required property int index
                required property var modelData

                objectName: modelData.name
                iconName: modelData.icon
                iconColor: active ? Theme.accent : Theme.textMuted
                text: modelData.text
                active: projectPanel.view === index
                onClicked: projectPanel.view = index
            }
        }
    }

    Component {
        id: cards

        CardGrid {
            id: grid

            objectName: "projectGrid"
            minimumCardWidth: Theme.compact ? 156 : 220
            gap: ClassicScaler.enlarged ? ClassicScaler.cardSpacing : Theme.spaceM
            cellHeight: gap + (ClassicScaler.enlarged ? ClassicScaler.cardHeight
                                                      : Math.round((cellWidth - gap) / 1.5) + ClassicScaler.cardTitleHeight)
            topMargin: Math.max(0, Theme.pageMargin - gap / 2)
            bottomMargin: root.endMargin
            model: projectPanel.projects

            Binding on cellWidth {
                when: ClassicScaler.enlarged
                value: Math.min(ClassicScaler.cardWidth + grid.gap, grid.usableWidth)
            }

            delegate: Item {
                id: cell

                required property var model

                width: grid.cellWidth
                height: grid.cellHeight

                ClassicProjectCard {
                    anchors.fill: parent
                    anchors.margins: grid.gap / 2
                    project: cell.model
                    options: menu
                }
            }
        }
    }
    Component {
        id: tiles

        GridView {
            id: grid

            objectName: "projectTiles"
            cellWidth: layout.step
            cellHeight: 380
            bottomMargin: root.endMargin
            clip: true
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            model: projectPanel.projects
            ScrollBar.vertical: AppScrollBar {}

            ProjectsResponsiveGridView {
                id: layout

                viewportWidth: grid.width
                // Wide enough for a whole cover, where the view allows.
                tileWidth: Math.max(300, Math.min(460, grid.width - 50))
            }

            delegate: Item {
                id: cell

                required property var model

                ClassicProjectCard {
                    x: Math.round(layout.firstX)
                    y: 20
                    width: layout.tileWidth
                    height: grid.cellHeight - y
                    project: cell.model
                    options: menu
                }
            }
        }
    }
    Component {
        id: rows

        ProjectRows {
            bottomMargin: root.endMargin
            options: menu
        }
    }

    Loader {
        id: view

        anchors.fill: parent
        sourceComponent: [cards, tiles, rows][projectPanel.view]
    }
    ListState {
        anchors.fill: parent
        loading: projectPanel.projects.loading && empty
        errorText: projectPanel.projects.errorText
        empty: projectPanel.projects.projectCount === 0
        emptyIcon: projectPanel.emptyState.icon
        emptyTitle: projectPanel.emptyState.title
        emptyText: projectPanel.emptyState.text
        onRetry: projectPanel.projects.reload()
    }
    AbstractButton {
        id: addButton

        objectName: "btnAddProject"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.pageMargin
        width: 56
        height: 56
        visible: projectPanel.projects.canAddProject
        text: Strings.get("project_new")
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        onClicked: projectPanel.onAddProjectBtnClick()

        contentItem: Icon {
            name: "add"
            color: Theme.accentText
        }
        background: Rectangle {
            radius: width / 2
            color: Theme.accent

            StateLayer {
                control: addButton
                radius: parent.radius
            }
        }

        AppToolTip {
            visible: addButton.hovered
            text: addButton.text
        }
    }
    ProjectOptionsMenu {
        id: menu

        panel: projectPanel
    }
}
