import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

Item {
    id: root

    required property ProjectSettings page

    component Fact: RowLayout {
        property alias label: labelText.text
        property alias text: valueText.text

        CaptionText {
            id: labelText

            Layout.preferredWidth: 96
            Layout.alignment: Qt.AlignBaseline
        }

        BodyText {
            id: valueText

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBaseline
        }
    }

    ListState {
        anchors.fill: parent
        loading: !root.page.loaded && !failed
        errorText: root.page.errorText
        onRetry: root.page.LoadFullMeta()
    }

    SettingsColumns {
        id: columns

        anchors.fill: parent
        visible: root.page.loaded

        SettingsSection {
            title: Strings.get("project_details")

            InputField {
                objectName: "projectTitle"
                Layout.fillWidth: true
                label: Strings.get("project_title")
                readOnly: !root.page.editable
                field: root.page.title
                onAccepted: root.page.OnSaveChangesButtonClicked()
            }

            InputField {
                objectName: "projectDescription"
                Layout.fillWidth: true
                label: Strings.get("project_description")
                readOnly: !root.page.editable
                field: root.page.description
                onAccepted: root.page.OnSaveChangesButtonClicked()
            }

            ColumnLayout {
                spacing: Theme.spaceS

                Fact {
                    label: Strings.get("project_created")
                    text: root.page.createdDateText
                }

                Fact {
                    label: Strings.get("project_last_modified")
                    text: root.page.lastModifiedDateText
                }

                Fact {
                    objectName: "createdBy"
                    label: Strings.get("project_created_by")
                    text: root.page.permissions.createdByText
                }
            }

            AppButton {
                objectName: "saveProject"
                Layout.alignment: Qt.AlignRight
                enabled: root.page.editable
                busy: root.page.saving
                text: Strings.get("main_menu_save_changes")
                onClicked: root.page.OnSaveChangesButtonClicked()
            }
        }

        PermissionsSection {
            permissions: root.page.permissions
            // In one column the page scrolls as a whole.
            room: columns.sideBySide ? Math.max(root.height - 40, 400) : Infinity
        }
    }
}
