import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A titled card of a settings page.
Card {
    id: root

    property string title
    property string subtitle

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    // Side by side, sections share the width equally.
    Layout.preferredWidth: 1
    padding: Theme.pageMargin

    ColumnLayout {
        spacing: Theme.spaceXS

        TitleText {
            Layout.fillWidth: true
            text: root.title
            font.pixelSize: 18
        }

        BodyText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.subtitle
            color: Theme.textMuted
        }
    }
}
