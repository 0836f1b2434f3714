import QtQuick
import Lumetra.App
import Lumetra.View

// Shows a UnifiedDraggablePanel within its parent: its children as rows over the apply button, and the side button.
Panel {
    id: root

    required property UnifiedDraggablePanel panel
    default property alias rows: mainLayer.data

    // Docked at the foot, it keeps toasts above itself.
    readonly property FootClearance clearance: FootClearance {
        item: root
        active: root.parent !== null && root.y + root.height >= root.parent.height - 1
    }

    // The apply button was pressed, so the editor can have the keyboard again.
    signal finished

    x: panel.frame.x
    y: panel.frame.y
    width: panel.frame.width
    height: panel.frame.height
    visible: panel.active

    data: [
        Binding {
            target: root.panel
            property: "areaSize"
            value: Qt.size(root.parent?.width ?? 0, root.parent?.height ?? 0)
        },
        Binding {
            target: root.panel
            property: "rowsSize"
            value: Qt.size(content.width, content.height)
        },
        Binding {
            target: root.panel
            property: "labelWidth"
            value: Math.ceil(label.implicitWidth)
        },
        PanelGrip {
            anchors.fill: parent
            frame: root
            panel: root.panel
        },
        Column {
            id: content
            x: root.panel.rowsPosition.x
            y: root.panel.rowsPosition.y
            visible: root.panel.open
            spacing: Theme.spaceM

            Column {
                id: mainLayer
                spacing: Theme.spaceS
            }

            AppButton {
                objectName: "applyButton"
                width: mainLayer.width
                focusPolicy: Qt.TabFocus
                text: Strings.get("property_apply")
                onClicked: {
                    root.finished();
                    root.panel.onApplyButtonPressed();
                }
            }
        },
        Rectangle {
            id: sidebar
            objectName: "sidebar"
            x: root.panel.sidebar.x
            y: root.panel.sidebar.y
            width: root.panel.sidebar.width
            height: root.panel.sidebar.height
            radius: root.radius
            color: Theme.surfaceHighest

            Row {
                id: caption
                anchors.centerIn: parent
                rotation: root.panel.rotated ? 0 : -90
                spacing: Theme.spaceS

                BodyText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(sidebar.width, sidebar.height) - Theme.touchTarget)
                    text: root.panel.sidebarLabel
                    font.weight: Font.Medium
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }

                Icon {
                    name: "chevron_right"
                    color: Theme.accent
                    rotation: root.panel.arrowRotation - caption.rotation
                }
            }

            PanelGrip {
                anchors.fill: parent
                anchors.margins: (Math.min(sidebar.width, sidebar.height) - Theme.touchTarget) / 2
                frame: root
                panel: root.panel
                onTapped: root.panel.changeStance()
            }
        }
    ]
}
