import QtQuick
import QtQuick.Layouts
import Lumetra.App

// The bar at the top of a page: a leading button, the title, and its children as actions at the end.
Rectangle {
    id: root

    default property alias actions: row.data
    property string title
    property string subtitle
    // Empty for no leading button.
    property string navigationIcon: "arrow_back"
    property string navigationText: Strings.get("common_back")

    signal navigationClicked

    Layout.fillWidth: true
    implicitHeight: Theme.compact ? 56 : 64
    color: Theme.surface

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: root.navigationIcon ? Theme.spaceS : Theme.pageMargin
        anchors.rightMargin: Theme.spaceS
        spacing: Theme.spaceXS

        IconButton {
            objectName: "navigation"
            visible: iconName !== ""
            iconName: root.navigationIcon
            text: root.navigationText
            onClicked: root.navigationClicked()
        }
        ColumnLayout {
            spacing: 0

            TitleText {
                objectName: "title"
                Layout.fillWidth: true
                text: root.title
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            CaptionText {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.subtitle
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
