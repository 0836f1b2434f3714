import QtQuick.Layouts
import Lumetra.App

InputField {
    Layout.fillWidth: true
    iconName: password ? "lock_outline" : contentType === PcbInputField.EmailAddress ? "mail_outline" : "person_outline"
}
