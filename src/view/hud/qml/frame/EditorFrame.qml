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
    property alias positionText: position.text
    property alias gridText: grid.text
    property alias selectionText: selection.text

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

    component StatusText: CaptionText {
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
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

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: Theme.spaceM

            StatusText {
                id: position

                objectName: "positionText"
                Layout.minimumWidth: Theme.compact ? 148 : 176
            }
            StatusText {
                id: grid

                objectName: "gridText"
            }
            StatusText {
                id: selection

                objectName: "selectionText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
            }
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

            IconButton {
                objectName: "bt_close"
                iconName: root.exit.closing ? "" : "arrow_back"
                text: Strings.get("editor_back_to_projects")
                onClicked: root.exit.close()

                Spinner {
                    anchors.centerIn: parent
                    visible: root.exit.closing
                    size: Theme.iconSize
                }
            }
            EditorSwitchButton { enabled: !root.exit.closing }
            BodyText {
                objectName: "projectName"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceXS
                text: EditorSession.projectName
                opacity: width > 48 ? 1 : 0
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.Medium
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            OnlineAvatars { visible: !Theme.compact }
            Row { id: actionRow }
        }
    }
}
