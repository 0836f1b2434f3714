import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

ClassicPage {
    id: root

    readonly property AccountPanelScaler scaler: AccountPanelScaler {}

    signal ownProjectsRequested

    title: Strings.get("account_section")
    handler: PlainPanelHandler { kind: PlainPanelHandler.Account }
    onBackClicked: account.onBackBtnClick()

    actions: DotsButton {
        objectName: "dropdown_settings"
        onClicked: options.open()

        AppMenu {
            id: options

            x: parent.width - width

            Repeater {
                model: account.menuOptions

                AppMenuItem {
                    required property int index
                    required property string modelData

                    iconName: ["edit", "photo_camera", "email", "lock", "exit_to_app"][index]
                    text: modelData
                    onTriggered: account.onMenuOptionSelected(index)
                }
            }
        }
    }

    AccountPanelHandler {
        id: account

        onOwnProjectsRequested: root.ownProjectsRequested()
    }

    ScrollColumn {
        anchors.fill: parent
        verticalPadding: ClassicScaler.accountTop
        spacing: ClassicScaler.enlarged ? 0 : Theme.spaceM
        magnification: 1
        maximumWidth: 36 * ClassicScaler.accountSettingsFont

        Rectangle {
            objectName: "border"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: ClassicScaler.accountBorderSize
            implicitHeight: implicitWidth
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.accent

            Avatar {
                objectName: "profilePicture"
                anchors.centerIn: parent
                size: ClassicScaler.accountPictureSize
                name: account.userName
                imageUuid: account.imageUuid
            }
        }
        TitleText {
            id: name

            objectName: "lbl_name"
            Layout.fillWidth: true
            Layout.topMargin: ClassicScaler.enlarged
                              ? ClassicScaler.accountNameMiddle - implicitHeight / 2 - ClassicScaler.accountTop
                                - ClassicScaler.accountBorderSize
                              : 0
            text: account.userName
            font.pixelSize: ClassicScaler.accountNameFont
            horizontalAlignment: Text.AlignHCenter
        }
        CaptionText {
            id: email

            objectName: "lbl_email"
            Layout.fillWidth: true
            Layout.topMargin: ClassicScaler.enlarged
                              ? ClassicScaler.accountEmailMiddle - ClassicScaler.accountNameMiddle
                                - (implicitHeight + name.implicitHeight) / 2
                              : -12
            Layout.bottomMargin: ClassicScaler.enlarged
                                 ? ClassicScaler.accountSettingsTop - ClassicScaler.accountEmailMiddle - implicitHeight / 2
                                 : Theme.spaceM
            text: account.userEmail
            font.pixelSize: ClassicScaler.accountEmailFont
            horizontalAlignment: Text.AlignHCenter
        }
        Card {
            objectName: "settings_holder"
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                spacing: 0

                TitleText {
                    Layout.fillWidth: true
                    text: Strings.get("account_units")
                    font.pixelSize: ClassicScaler.accountSettingsFont
                }
                BodyText {
                    text: Strings.get("account_units_mil")
                    color: account.metric ? Theme.textMuted : Theme.accent
                    font.pixelSize: ClassicScaler.accountSettingsFont
                }
                Switch {
                    objectName: "unit_switcher"
                    implicitHeight: Theme.touchTarget
                    spacing: 0
                    checked: account.metric
                    Accessible.name: Strings.get("account_units_mm")
                    onToggled: account.onUnitSwitchValueChanged(checked)
                }
                BodyText {
                    text: Strings.get("account_units_mm")
                    color: account.metric ? Theme.accent : Theme.textMuted
                    font.pixelSize: ClassicScaler.accountSettingsFont
                }
            }
            CaptionText {
                Layout.fillWidth: true
                text: Strings.get("account_units_text")
                font.pixelSize: ClassicScaler.accountSettingsFont
            }
        }
    }
}
