import QtQuick
import Lumetra.App

// A pulsing highlight around the point where it is centred.
Item {
    id: root

    property bool isOpen: false
    property real openness: isOpen ? 1 : 0

    component Circle: Rectangle {
        anchors.centerIn: parent
        height: width
        radius: width / 2
    }
    component Ease: NumberAnimation {
        duration: 750
        easing.type: Easing.OutQuint
    }

    function toggle() {
        isOpen = !isOpen;
    }

    Behavior on openness { Ease {} }

    Circle {
        width: 500 * root.openness
        opacity: root.openness
        color: Theme.accentSoft
    }
    Circle {
        id: ghost

        property real pulse

        visible: root.isOpen && root.openness === 1
        width: 100 + 100 * pulse
        opacity: 1 - pulse
        color: Theme.accent

        SequentialAnimation on pulse {
            running: root.isOpen && root.openness === 1
            loops: Animation.Infinite

            Ease { from: 0; to: 1 }
            PauseAnimation { duration: 750 }
        }
    }
    Circle {
        width: 100 * root.openness
        opacity: root.openness
        color: Theme.surfaceHighest
    }
}
