import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A scrolling page of two sections, side by side where there is room.
ScrollColumn {
    id: root

    default property alias sections: columns.data
    readonly property bool sideBySide: width / Theme.panelScale >= 860

    maximumWidth: sideBySide ? 1400 : 640
    verticalPadding: Theme.spaceS

    content: GridLayout {
        id: columns

        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceS
        columns: root.sideBySide ? 2 : 1
        rowSpacing: Theme.spaceM
        columnSpacing: Theme.spaceM
    }
}
