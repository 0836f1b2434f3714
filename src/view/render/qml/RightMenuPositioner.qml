import QtQuick

// Docks the menu inside it to the top-right corner of the editor.
Item {
    property real distanceFromRightEdge: 0

    width: childrenRect.width
    height: childrenRect.height
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.rightMargin: distanceFromRightEdge
}
