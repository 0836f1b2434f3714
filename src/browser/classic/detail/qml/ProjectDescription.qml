import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A project's description, or the note that it has none.
BodyText {
    property string description

    objectName: description ? "descriptionText" : "noDescription"
    Layout.fillWidth: true
    text: description || Strings.get("project_info_no_description")
    color: description ? Theme.text : Theme.textMuted
    font.italic: !description
}
