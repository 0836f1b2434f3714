import QtQuick
import Lumetra.App
import Lumetra.Account

SubmitButton {
    readonly property bool available: handler.googleAvailable

    objectName: "googleSignIn"
    kind: AppButton.Outlined
    text: Strings.get("google_sign_in")
    onClicked: handler.handleGoogleLoginClick()

    PcbLoginSceneHandler { id: handler }
}
