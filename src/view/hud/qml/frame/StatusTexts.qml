import QtQuick
import QtQuick.Layouts
import Lumetra.App

// The line of an editor's status bar.
RowLayout {
    property alias positionText: position.text
    property alias gridText: grid.text
    property alias selectionText: selection.text

    component StatusText: CaptionText {
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    spacing: Theme.spaceM

    StatusText {
        id: position

        objectName: "positionText"
        Layout.minimumWidth: Theme.compact ? 148 : 176
    }
    StatusText {
        id: grid

        objectName: "gridText"
    }
    StatusText {
        id: selection

        objectName: "selectionText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
    }
}
