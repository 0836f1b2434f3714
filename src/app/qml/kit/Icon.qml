import QtQuick
import Lumetra.App

// A file of resources/icons ("smd-pad") or a glyph of the Material icon font ("arrow_back"), in one colour.
Item {
    id: root

    property string name
    property color color: enabled ? Theme.text : Theme.textDisabled
    property int size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        sourceSize: Qt.size(root.size, root.size)
        source: root.name ? "image://icons/" + root.name + "/" + root.color.toString().slice(1) : ""
    }
}
