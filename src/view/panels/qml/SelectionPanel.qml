import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// The position and rotation of the selected element.
Panel {
    id: root

    // The keyboard is to go back to the view.
    signal finished

    component Input: PropertyInput {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    objectName: "selectionUIPanel"
    visible: helper.shown
    implicitWidth: 360
    implicitHeight: inputs.implicitHeight + 2 * Theme.spaceS

    onVisibleChanged: finished()
    Keys.onPressed: event => event.accepted = true
    Keys.onReturnPressed: finished()
    Keys.onEnterPressed: finished()
    Keys.onEscapePressed: finished()

    SelectionUIHelper { id: helper }
    FootClearance {
        item: root
        footOnly: true
    }

    RowLayout {
        id: inputs

        anchors.fill: parent
        anchors.margins: Theme.spaceS
        enabled: helper.editable
        spacing: Theme.spaceS

        Input {
            objectName: "posX"
            label: Strings.get("property_x")
            field: helper.posX
        }
        Input {
            objectName: "posY"
            label: Strings.get("property_y")
            field: helper.posY
        }
        Input {
            objectName: "rot"
            label: Strings.get("property_rotation")
            field: helper.rot
        }
    }
}
