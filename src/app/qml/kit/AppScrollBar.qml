import QtQuick
import QtQuick.Templates as T
import Lumetra.App

// A thin bar that shows whenever there is more to see.
T.ScrollBar {
    id: root

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 2
    minimumSize: 0.08
    visible: size < 0.999
    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: root.pressed || root.hovered ? Theme.textMuted : Theme.outline
    }
}
