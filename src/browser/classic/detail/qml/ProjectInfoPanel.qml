import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

ClassicPage {
    title: Strings.get("project_info_panel_name")
    onBackClicked: info.onBackPressed()

    handler: ProjectInfoPanelHandler { id: info }

    actions: ViewEditModeSwitchBehaviour {
        visible: info.record.editable
        enabled: info.record.complete && !info.saving
        editing: info.editing
        onEditClicked: info.switchMode()
        onDoneClicked: info.switchMode()
    }

    SettingsColumns {
        anchors.fill: parent
        verticalPadding: Theme.pageMargin

        SettingsSection {
            visible: !info.editing
            title: info.record.name

            ProjectDescription { description: info.record.description }
            ProjectCover {
                imageUuid: info.record.imageUuid
                onGalleryClicked: info.onGalleryBtnClick()
            }
        }
        SettingsSection {
            visible: info.editing
            enabled: !info.saving
            title: Strings.get("project_info_edit")

            InputField {
                objectName: "projectNameInput"
                Layout.fillWidth: true
                label: Strings.get("project_info_name_label")
                field: info.projectNameInput
                onAccepted: info.switchMode()
            }
            CaptionText {
                Layout.bottomMargin: Theme.spaceXS - Theme.spaceM
                text: Strings.get("project_info_description_label")
            }
            TextArea {
                id: description

                objectName: "descriptionInput"
                Layout.fillWidth: true
                Layout.minimumHeight: 144
                padding: 12
                leftPadding: 12
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                selectedTextColor: Theme.accentText
                font.pixelSize: Theme.fontSubtitle
                color: Theme.text
                text: info.descriptionInput
                Accessible.name: Strings.get("project_info_description_label")
                onTextChanged: info.descriptionInput = text

                background: FieldFrame { editing: description.activeFocus }
                cursorDelegate: Caret { editor: description }
            }
        }
        SettingsSection {
            title: Strings.get("project_details")

            ProjectFacts {
                record: info.record

                SharedWithLongPanel {
                    // Coming back from the collaborators would end edit mode.
                    enabled: !info.editing
                    handler: info.sharedWith
                }
            }
        }
    }
}
