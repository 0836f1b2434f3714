import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A user's picture, name and e-mail address.
RowLayout {
    id: root

    property string name
    property string email
    property alias imageUuid: avatar.imageUuid
    property alias pictureSize: avatar.size

    spacing: 12

    Avatar {
        id: avatar

        name: root.name
    }

    ColumnLayout {
        spacing: 2

        BodyText {
            Layout.fillWidth: true
            text: root.name
            font.weight: Font.Medium
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }

        CaptionText {
            Layout.fillWidth: true
            text: root.email
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}
