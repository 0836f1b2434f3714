import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.Browser

// The projects in one column, which reloads when it is pulled down.
ListView {
    id: root

    required property ProjectOptionsMenu options
    // The rows stay below the tip while it waits for the reload, and says that it is done.
    property real heldDown: refresh.status >= ProjectListviewHandler.WaitLoad ? refresh.tipHeight : 0

    objectName: "projectRows"
    topMargin: Theme.pageMargin
    spacing: Theme.spaceS
    clip: true
    currentIndex: -1
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    model: options.panel.projects
    contentItem.transform: Translate { y: root.heldDown }
    ScrollBar.vertical: AppScrollBar {}
    onVerticalOvershootChanged: {
        if (dragging)
            refresh.OnDraging(-verticalOvershoot);
    }
    onDragEnded: refresh.OnEndDrag()

    Behavior on heldDown {
        NumberAnimation { duration: Theme.animationTime }
    }

    ProjectListviewHandler {
        id: refresh

        projects: root.options.panel.projects
    }

    Row {
        objectName: "loadingTip"
        parent: root
        anchors.horizontalCenter: parent.horizontalCenter
        height: refresh.tipHeight + root.topMargin
        visible: refresh.status !== ProjectListviewHandler.None
        spacing: 12

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: refresh.status === ProjectListviewHandler.WaitRelease
            name: "arrow_upward"
            color: Theme.accent
        }
        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: refresh.status === ProjectListviewHandler.WaitLoad
            size: Theme.iconSize
        }
        BodyText {
            objectName: "tipText"
            anchors.verticalCenter: parent.verticalCenter
            text: refresh.tipText
            color: Theme.textMuted
        }
    }

    delegate: Item {
        id: slot

        required property var model

        width: root.width
        height: row.height

        ProjectRow {
            id: row

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(slot.width - 2 * Theme.pageMargin, 760)
            project: slot.model
            options: root.options
        }
    }
}
