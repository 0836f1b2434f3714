import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

SettingsColumns {
    id: root

    required property SettingsPage page

    SettingsSection {
        title: Strings.get("account_section")

        PersonLabel {
            pictureSize: 64
            spacing: Theme.spaceM
            name: root.page.userName
            email: root.page.userEmail
            imageUuid: root.page.imageUuid
        }

        InputField {
            objectName: "accountName"
            Layout.fillWidth: true
            label: Strings.get("account_screen_name")
            field: root.page.name
            onAccepted: root.page.SaveChanges()
        }

        InputField {
            objectName: "accountEmail"
            Layout.fillWidth: true
            label: Strings.get("account_screen_email")
            field: root.page.email
            onAccepted: root.page.SaveChanges()
        }

        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: Theme.spaceS

            AppButton {
                objectName: "saveAccount"
                text: Strings.get("main_menu_save_changes")
                busy: root.page.saving
                onClicked: root.page.SaveChanges()
            }

            AppButton {
                objectName: "changePassword"
                kind: AppButton.Outlined
                text: Strings.get("account_screen_change_password")
                busy: root.page.requestingPassword
                onClicked: root.page.ChangePassword()
            }
        }
    }

    SettingsSection {
        title: Strings.get("account_units")
        subtitle: Strings.get("account_units_text")

        RadioButtonField {
            objectName: "unitSystem"
            Layout.fillWidth: true
            model: [Strings.get("account_units_mm"), Strings.get("account_units_mil")]
            currentIndex: root.page.metric ? 0 : 1
            onActivated: index => root.page.SetUnitSelection(index)
        }
    }
}
