import QtQuick
import Lumetra.App
import Lumetra.View

// The open project's name, unless there is too little room for it.
BodyText {
    objectName: "projectName"
    text: EditorSession.projectName
    opacity: width > 48 ? 1 : 0
    font.pixelSize: Theme.fontSubtitle
    font.weight: Font.Medium
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}
