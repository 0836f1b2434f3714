import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.Browser

// A project's cover and texts. A live one opens on a tap and has a menu; a trashed one has its two buttons.
AbstractButton {
    id: root

    // A row of `projects`; its values are undefined while the row is being removed.
    required property var project
    required property ProjectListModel projects
    readonly property bool trashed: project.trashed ?? false
    readonly property bool busy: project.busy ?? false

    signal menuClicked(Item button)

    objectName: "card " + text
    text: project.name ?? ""
    hoverEnabled: !trashed
    focusPolicy: trashed ? Qt.NoFocus : Qt.TabFocus
    onClicked: projects.OpenProject(project.uuid)

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radius + 6
        border.color: root.hovered ? Theme.outline : Theme.divider

        StateLayer {
            visible: !root.trashed
            control: root
            radius: parent.radius
        }
    }

    ServerImage {
        id: cover

        objectName: "cover"
        x: 6
        y: 6
        width: root.width - 12
        height: Math.round(width / 1.6)
        radius: Theme.radius
        opacity: root.trashed || root.busy ? 0.45 : 1
        imageUuid: root.project.imageUuid ?? ""
        placeholderIcon: "layout"
    }

    Loader {
        anchors.centerIn: cover
        active: root.busy
        sourceComponent: Spinner { objectName: "busy" }
    }

    Column {
        id: texts

        x: 14
        y: cover.y + cover.height + 12
        width: root.width - x - (root.trashed ? x : menuButton.width - Theme.spaceS)
        spacing: Theme.spaceXS

        BodyText {
            width: parent.width
            text: root.text
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Medium
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }

        CaptionText {
            width: parent.width
            visible: !root.trashed
            text: root.project.description || root.project.modified || ""
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    IconButton {
        id: menuButton

        objectName: "menuButton"
        x: root.width - width
        y: texts.y - 6
        visible: !root.trashed
        enabled: !root.busy
        iconName: "more_vert"
        iconColor: Theme.textMuted
        text: Strings.get("main_menu_more")
        onClicked: root.menuClicked(menuButton)
    }

    Loader {
        x: 2
        y: root.height - height - 6
        width: root.width - 2 * x
        active: root.trashed

        sourceComponent: TrashedProjectActions {
            enabled: !root.busy
            onRestoreClicked: root.projects.RestoreProject(root.project.uuid)
            onDeleteClicked: root.projects.DeleteProject(root.project.uuid)
        }
    }
}
