import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

RowLayout {
    visible: pages.hasTnc || pages.hasPp

    PrivacyPolicyAndTnc { id: pages }

    AppButton {
        objectName: "terms"
        visible: pages.hasTnc
        kind: AppButton.Flat
        text: Strings.get("login_terms")
        onClicked: pages.OpenTnc()
    }
    AppButton {
        objectName: "privacy"
        visible: pages.hasPp
        kind: AppButton.Flat
        text: Strings.get("login_privacy")
        onClicked: pages.OpenPp()
    }
}
