import QtQuick
import QtQuick.Controls
import Lumetra.App

// A thin bar that shows whenever there is more to see.
ScrollBar {
    id: root

    padding: 2
    minimumSize: 0.08
    visible: size < 0.999
    background: null
    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: root.pressed || root.hovered ? Theme.textMuted : Theme.outline
    }
}
