import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

ClassicPage {
    title: Strings.get("about_title")
    readonly property AboutPanelScaler scaler: AboutPanelScaler {}

    handler: AboutPanelHandler { id: about }

    ScrollColumn {
        anchors.fill: parent
        centered: true
        magnification: 1
        maximumWidth: 30 * ClassicScaler.aboutTextFont

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "logo"
            size: 96
            color: Theme.accent
        }
        TitleText {
            objectName: "label_text"
            Layout.alignment: Qt.AlignHCenter
            text: Strings.get("app_name")
            font.pixelSize: ClassicScaler.aboutLabelFont
        }
        CaptionText {
            objectName: "version_text"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.spaceS
            text: about.versionText
            font.pixelSize: ClassicScaler.aboutTextFont
        }
        BodyText {
            objectName: "body_text"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceS
            text: Strings.get("about_body")
            font.pixelSize: ClassicScaler.aboutTextFont
            lineHeight: 1.3
            horizontalAlignment: Text.AlignHCenter
        }
        Card {
            Layout.fillWidth: true
            visible: about.links.length > 0
            padding: Theme.spaceXS
            spacing: 0

            Repeater {
                model: about.links

                ListRow {
                    required property var modelData

                    objectName: modelData.name
                    Layout.fillWidth: true
                    iconName: modelData.icon
                    text: modelData.text
                    onClicked: about.openLink(modelData.address)

                    Icon {
                        name: "open_in_new"
                        size: 18
                        color: Theme.textMuted
                    }
                }
            }
        }
    }
}
