import QtQuick
import QtQuick.Controls
import Lumetra.App

// `text` is the tooltip, shown on hover and on a long press; a click puts it away, so that it lies over no menu that the
// click opens, until the pointer comes again. A click leaves the keyboard focus where it is.
AbstractButton {
    id: root

    property string iconName
    // The tool or panel that it stands for is in use.
    property bool active: checked
    property color iconColor: active ? Theme.accent : Theme.text
    // For a button in a column: the tooltip comes beside it.
    property bool tipBeside: false

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    onClicked: tip.dismissed = true
    onPressedChanged: if (pressed) tip.dismissed = false
    onHoveredChanged: if (!hovered) tip.dismissed = false

    contentItem: Icon {
        name: root.iconName
        color: root.enabled ? root.iconColor : Theme.textDisabled
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.spaceXS
            radius: Theme.radius
            color: root.active ? Theme.accentSoft : "transparent"

            StateLayer { control: root }
        }
    }

    Loader {
        id: tip

        property bool dismissed: false

        anchors.fill: parent
        active: root.enabled && root.text !== "" && (root.hovered || root.pressed) && !dismissed
        sourceComponent: Item {
            AppToolTip {
                text: root.text
                beside: root.tipBeside
                Component.onCompleted: open()
            }
        }
    }
}
