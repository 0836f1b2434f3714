import QtQuick
import Lumetra.App
import Lumetra.View

// Shows a MenuBarRow. It takes one button's place in the menu, and opens out of it.
Item {
    id: root

    required property MenuBarColumn column
    required property BehaviourPanelSelectionHandler highlight
    required property point direction
    // Gives the `{icon, hint}` of a button.
    required property var describe
    required property var buttons
    property alias firstElementChanges: row.firstElementChanges
    property alias isListEnabled: row.isListEnabled
    readonly property real reach: row.isListAlreadyOpen ? (buttons.length - 1) * Theme.touchTarget : 0

    width: Theme.touchTarget
    height: Theme.touchTarget
    Component.onCompleted: column.addRow(row)

    MenuBarRow {
        id: row

        buttonList: root.buttons
    }

    Panel {
        x: Math.min(0, root.direction.x * root.reach)
        y: Math.min(0, root.direction.y * root.reach)
        width: root.width + Math.abs(root.direction.x) * root.reach
        height: root.height + Math.abs(root.direction.y) * root.reach
        visible: root.reach > 0
        color: Theme.surfaceRaised
        border.color: Theme.outline
    }

    Repeater {
        model: root.buttons

        IconButton {
            id: button

            required property string modelData
            readonly property int place: row.buttonList.indexOf(modelData)
            readonly property var face: root.describe(modelData)

            objectName: modelData
            x: root.direction.x * place * width
            y: root.direction.y * place * height
            visible: place === 0 || row.isListAlreadyOpen
            enabled: row.isListEnabled
            opacity: enabled ? 1 : 0.3
            text: face.hint
            onClicked: root.column.onButtonClick(modelData)

            contentItem: Icon {
                name: button.face.icon
                color: Theme.text
            }

            Rectangle {
                objectName: "selectionlayer"
                z: -1
                anchors.fill: parent
                anchors.margins: Theme.spaceXS
                visible: root.column.markedButton === button.modelData
                radius: Theme.radius
                color: Qt.alpha("white", 0.4)

                Rectangle {
                    anchors.fill: parent
                    visible: root.highlight.selectedButton === button.modelData
                    radius: parent.radius
                    color: Qt.alpha(Theme.accent, root.highlight.highlightAlpha)
                }
            }

            Icon {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: root.buttons.length > 1 && !row.isListAlreadyOpen
                name: "arrow_drop_down"
                rotation: -45
                size: 16
                color: Theme.textMuted
            }
        }
    }
}
