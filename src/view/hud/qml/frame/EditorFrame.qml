import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// What surrounds the view of either editor: the top bar, the toolbar (at the left, or at the foot of a phone) and the
// status bar. Its children float over the view, in `freeArea`.
Item {
    id: root

    default property alias floating: overlay.data
    required property EditorExit exit
    // ToolbarButtons and ToolGroups.
    property alias tools: toolGrid.data
    // The buttons at the end of the top bar.
    property alias actions: actionRow.data
    property alias positionText: status.positionText
    property alias gridText: status.gridText
    property alias selectionText: status.selectionText

    readonly property int topBarHeight: 56
    readonly property int toolbarSize: Theme.compact ? 60 : 72
    readonly property int statusBarHeight: 28
    // Made of constants, so that it is right before the first layout.
    readonly property rect freeArea: {
        const left = Theme.compact ? 0 : toolbarSize;
        const bottom = statusBarHeight + (Theme.compact ? toolbarSize : 0);
        return Qt.rect(left, topBarHeight, width - left, height - topBarHeight - bottom);
    }

    component Bar: Panel {
        radius: 0
        border.width: 0
    }

    Item {
        id: overlay

        x: root.freeArea.x
        y: root.freeArea.y
        width: root.freeArea.width
        height: root.freeArea.height

        OnlineAvatars {
            x: Theme.spaceXS
            visible: Theme.compact
        }
    }

    Bar {
        objectName: "toolbar"
        y: Theme.compact ? overlay.y + overlay.height + root.statusBarHeight : overlay.y
        width: Theme.compact ? root.width : root.toolbarSize
        height: Theme.compact ? root.toolbarSize : overlay.height

        Flickable {
            id: toolScroller

            anchors.fill: parent
            contentWidth: Math.max(width, toolGrid.width)
            contentHeight: Theme.compact ? height : toolGrid.height + Theme.spaceM
            interactive: contentWidth > width || contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Grid {
                id: toolGrid

                x: Math.round((toolScroller.contentWidth - width) / 2)
                y: Theme.compact ? 2 : Theme.spaceS
                columns: Theme.compact ? children.length : 1
            }
        }

        Divider {
            anchors.right: parent.right
            width: Theme.compact ? parent.width : 1
            height: Theme.compact ? 1 : parent.height
        }
    }

    Bar {
        objectName: "statusBar"
        y: overlay.y + overlay.height
        width: root.width
        height: root.statusBarHeight

        Divider { width: parent.width }

        StatusTexts {
            id: status

            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
        }
    }

    Bar {
        objectName: "topBar"
        width: root.width
        height: root.topBarHeight

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.compact ? 0 : 12
            anchors.rightMargin: Theme.compact ? 0 : Theme.spaceS
            spacing: Theme.compact ? 0 : 12

            CloseEditorButton { exit: root.exit }
            EditorSwitchButton { enabled: !root.exit.closing }
            ProjectTitle {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceXS
            }
            UnsentEditsMark {}
            OnlineAvatars { visible: !Theme.compact }
            Row { id: actionRow }
        }
    }
}
