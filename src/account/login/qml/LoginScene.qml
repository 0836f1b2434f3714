import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

// The picture stands beside the form, or above it in a narrow window.
FocusScope {
    id: root

    readonly property bool sideBySide: width >= 840
    // The scalers' distances are those of a window of 1280 by 800, and shrink with a smaller one.
    readonly property real unit: Math.max(0.6, Math.min(1, width / 1280, height / 800))
    // On a small display the form takes this much of the picture's room.
    readonly property int closer: -Math.round((mainScaler.spacings["panel_content"] ?? 0) * unit)

    objectName: "main_panel"

    LoginScreen { id: login }

    LoginMainPanelScaler { id: mainScaler }

    // The two sides.
    Item {
        objectName: "panel_content"
        anchors.fill: parent

        LoginArtwork {
            id: picture

            width: root.sideBySide ? root.width - Math.max(460, Math.round(root.width * 0.42)) - root.closer : root.width
            // Above the form it takes what room is left, but keeps enough for the product's name.
            height: root.sideBySide ? root.height : Math.max(72, Math.min(root.height - form.contentHeight, 0.4 * root.height))
            banner: !root.sideBySide
            magnification: mainScaler.scale
        }

        ScrollColumn {
            id: form

            anchors.fill: parent
            anchors.leftMargin: root.sideBySide ? picture.width : 0
            anchors.topMargin: root.sideBySide ? 0 : picture.height
            maximumWidth: 380
            padding: Theme.spaceL
            centered: root.sideBySide
            magnification: mainScaler.scale
            spacing: rightScaler.spacings[""] ?? Theme.spaceM

            LoginPanelRightSideScaler {
                id: rightScaler

                // The buttons keep the space between them that they have elsewhere.
                rightSideButtonPanelVerticalLayoutSpacing: Theme.spaceM
            }

            LoginArea {
                visible: login.area === LoginScreen.Login
                screen: login
                scaler: rightScaler
            }
            RegistrationArea {
                visible: login.area === LoginScreen.Registration
                screen: login
            }
            ForgottenPasswordArea {
                visible: login.area === LoginScreen.ForgottenPassword
                screen: login
            }
            MailSentArea {
                visible: login.area === LoginScreen.MailSent
                screen: login
            }
            LegalLinks { Layout.alignment: Qt.AlignHCenter }
        }
    }

    // Below the picture the form reaches the foot, so toasts keep above it, over the picture.
    FootClearance {
        item: form
        active: !root.sideBySide
    }
}
