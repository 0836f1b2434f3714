import QtQuick
import Lumetra.Browser

// The view of one panel. It shows, and takes input, when the PanelLoader says so.
FocusScope {
    required property IPcbPanel handler

    objectName: handler.name
    anchors.fill: parent
    z: handler.depth
    visible: handler.shown
    enabled: handler.current
    focus: handler.current
}
