import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// The results of the autocomplete. Picking one leaves the keyboard focus in the field.
ListView {
    id: root

    required property CollaboratorAutocompleteHandler handler

    objectName: "suggestions"
    implicitHeight: Math.min(count, 3.5) * Theme.touchTarget
    visible: count > 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: handler.results
    ScrollBar.vertical: AppScrollBar {}

    Rectangle {
        parent: root
        anchors.fill: parent
        z: -1
        radius: Theme.radius
        color: Theme.surfaceRaised
    }

    delegate: ItemDelegate {
        id: result

        required property int index
        required property var modelData

        objectName: "suggestion"
        width: root.width
        height: Theme.touchTarget
        horizontalPadding: 12
        verticalPadding: 0
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        onClicked: root.handler.pick(index)

        background: StateLayer { control: result }
        contentItem: RowLayout {
            spacing: 12

            Avatar {
                size: 32
                name: result.modelData.name
                imageUuid: result.modelData.imageUuid
            }
            BodyText {
                objectName: "label"
                Layout.fillWidth: true
                text: result.modelData.label
                textFormat: Text.StyledText
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
