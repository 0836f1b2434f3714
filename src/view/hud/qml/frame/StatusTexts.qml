import QtQuick
import Lumetra.App

// The line of an editor's status bar. The selection, an element's uuid on a phone, is what the user looked for: where
// it does not fit beside the others, the grid and then the position give way rather than cut it off.
//
// The texts are placed by bindings rather than by a layout: a layout that is given its width by another one does not
// place again the texts that its own width shows or hides, and they lay over each other until a text changed.
Item {
    id: row

    property alias positionText: position.text
    property alias gridText: grid.text
    property alias selectionText: selection.text

    readonly property real spacing: Theme.spaceM
    readonly property real positionWidth: Math.max(position.implicitWidth, Theme.compact ? 148 : 176)
    readonly property real fullWidth: positionWidth + grid.implicitWidth + selection.implicitWidth + 2 * spacing
    // Where the texts at the start end, and the selection may begin.
    readonly property real usedWidth: grid.visible ? grid.x + grid.width + spacing
                                                   : position.visible ? positionWidth + spacing : 0

    component StatusText: CaptionText {
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    implicitWidth: fullWidth
    implicitHeight: Math.max(position.implicitHeight, selection.implicitHeight)

    StatusText {
        id: position

        objectName: "positionText"
        visible: row.positionWidth + selection.implicitWidth + row.spacing <= row.width
        width: row.positionWidth
    }
    StatusText {
        id: grid

        objectName: "gridText"
        visible: row.fullWidth <= row.width
        x: row.positionWidth + row.spacing
        width: implicitWidth
    }
    StatusText {
        id: selection

        objectName: "selectionText"
        x: row.usedWidth
        width: Math.max(0, row.width - row.usedWidth)
        horizontalAlignment: Text.AlignRight
    }
}
