import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// Folds out of the item that opened it, over a darkened menu.
Popup {
    id: root

    required property NewProjectCard card
    property rect origin
    readonly property bool downward: card.foldsDownward(origin.y)

    function openAt(item: Item) {
        origin = item.mapToItem(parent, 0, 0, item.width, item.height);
        card.OnOpenNewProjectButtonClicked();
        nameField.forceActiveFocus();
    }

    x: origin.x + (origin.width - width) / 2
    y: downward ? origin.y : origin.y + origin.height - height
    width: Math.min(380, parent.width - 2 * margins)
    margins: Theme.spaceM
    padding: 0
    modal: true
    focus: true
    visible: card.open
    transformOrigin: downward ? Popup.Top : Popup.Bottom
    onAboutToHide: card.OnCloseNewProjectButtonClicked()

    Overlay.modal: Rectangle { color: Theme.scrim }

    background: Panel { radius: Theme.radiusLarge }

    contentItem: ScrollColumn {
        objectName: "newProjectForm"
        padding: Theme.spaceL
        verticalPadding: 20

        TitleText { text: Strings.get("project_new") }

        InputField {
            id: nameField

            objectName: "newProjectName"
            Layout.fillWidth: true
            label: Strings.get("project_name")
            field: root.card.name
            onAccepted: root.card.OnSaveNewProjectButtonClicked()
        }

        InputField {
            objectName: "newProjectDescription"
            Layout.fillWidth: true
            label: Strings.get("project_description")
            placeholder: Strings.get("project_description_optional")
            field: root.card.description
            onAccepted: root.card.OnSaveNewProjectButtonClicked()
        }

        BodyText {
            objectName: "newProjectError"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.card.errorText
            color: Theme.error
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spaceS

            AppButton {
                objectName: "cancelNewProject"
                kind: AppButton.Flat
                text: Strings.get("common_cancel")
                onClicked: root.card.OnCloseNewProjectButtonClicked()
            }

            AppButton {
                objectName: "createProject"
                text: Strings.get("project_create_button_create")
                busy: root.card.busy
                onClicked: root.card.OnSaveNewProjectButtonClicked()
            }
        }
    }
}
