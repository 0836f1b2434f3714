import QtQuick
import QtQuick.Layouts
import Lumetra.App

// Controls that belong together, under a heading.
ColumnLayout {
    property alias title: heading.text

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    spacing: 0

    CaptionText {
        id: heading

        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceXS
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
