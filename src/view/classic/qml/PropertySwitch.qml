import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// A row of the properties that is on or off, applied as soon as it is chosen.
Checkbox {
    id: root

    required property LayoutEditorSwitchProperty row

    // Before the choice is applied, so that no field keeps the keyboard.
    signal chosen

    objectName: row.objectName
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    focusPolicy: Qt.TabFocus
    text: row.label
    checked: row.checked
    onToggled: {
        chosen();
        row.choose(checked);
        // The click has replaced the binding; the row decides.
        checked = Qt.binding(() => row.checked);
    }
}
