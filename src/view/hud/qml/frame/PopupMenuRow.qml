import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// An entry of a GeneralPopupMenu, which it closes.
ListRow {
    Layout.fillWidth: true
    focusPolicy: Qt.TabFocus
    onClicked: EditorPopups.current?.close()
}
