import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

// The picture stands beside the form, or above it in a narrow window.
FocusScope {
    id: root

    readonly property bool sideBySide: width >= 840

    LoginScreen { id: login }

    LoginArtwork {
        id: picture

        width: root.sideBySide ? root.width - Math.max(460, Math.round(root.width * 0.42)) : root.width
        // Above the form it takes what room is left, but keeps enough for the product's name.
        height: root.sideBySide ? root.height : Math.max(72, Math.min(root.height - form.contentHeight, 0.4 * root.height))
        banner: !root.sideBySide
    }

    ScrollColumn {
        id: form

        anchors.fill: parent
        anchors.leftMargin: root.sideBySide ? picture.width : 0
        anchors.topMargin: root.sideBySide ? 0 : picture.height
        maximumWidth: 380
        padding: Theme.spaceL
        centered: root.sideBySide

        LoginArea {
            visible: login.area === LoginScreen.Login
            screen: login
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

    // Below the picture the form reaches the foot, so toasts keep above it, over the picture.
    FootClearance {
        item: form
        active: !root.sideBySide
    }
}
