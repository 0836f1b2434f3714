import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.View

// Changes to the other editor once its knob has slid across.
AbstractButton {
    id: root

    readonly property bool inLayout: editorSwitch.stance === EditorSwitch.LAYOUT_EDITOR

    objectName: "animatedEditorSwitch"
    implicitWidth: 2 * Theme.touchTarget
    implicitHeight: Theme.touchTarget
    focusPolicy: Qt.TabFocus
    text: inLayout ? Strings.get("editor_switch_to_schematic") : Strings.get("editor_switch_to_layout")
    onClicked: editorSwitch.OnSwitchClicked()

    EditorSwitch {
        id: editorSwitch

        onAnimationTriggered: trigger => {
            slide.to = trigger === "SwitchToLayout" ? 0 : Theme.touchTarget;
            slide.start();
        }
    }

    NumberAnimation {
        id: slide

        target: knob
        property: "x"
        duration: Theme.animationTime
        easing.type: Easing.InOutQuad
        onFinished: editorSwitch.SetAndBroadcastOnEditorSwitch()
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.surface
        border.color: Theme.divider

        Rectangle {
            id: knob

            x: root.inLayout ? 0 : Theme.touchTarget
            width: Theme.touchTarget
            height: width
            radius: width / 2
            scale: 0.84
            color: Theme.accentSoft
            border.color: Theme.accent
        }
    }

    contentItem: Row {
        Repeater {
            model: ["layout", "schematic"]

            Icon {
                required property string modelData

                width: Theme.touchTarget
                height: Theme.touchTarget
                name: modelData
            }
        }
    }
}
