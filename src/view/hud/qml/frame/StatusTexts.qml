import QtQuick
import QtQuick.Layouts
import Lumetra.App

// The line of an editor's status bar. The selection, an element's uuid on a phone, is what the user looked for: where
// it does not fit beside the others, the grid and then the position give way rather than cut it off.
RowLayout {
    id: row

    property alias positionText: position.text
    property alias gridText: grid.text
    property alias selectionText: selection.text

    readonly property real positionWidth: Math.max(position.implicitWidth, Theme.compact ? 148 : 176)
    readonly property real fullWidth: positionWidth + grid.implicitWidth + selection.implicitWidth + 2 * spacing

    component StatusText: CaptionText {
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    spacing: Theme.spaceM

    StatusText {
        id: position

        objectName: "positionText"
        visible: row.positionWidth + selection.implicitWidth + row.spacing <= row.width
        Layout.minimumWidth: row.positionWidth
    }
    StatusText {
        id: grid

        objectName: "gridText"
        visible: row.fullWidth <= row.width
    }
    StatusText {
        id: selection

        objectName: "selectionText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
    }
}
