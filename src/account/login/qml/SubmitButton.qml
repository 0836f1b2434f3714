import QtQuick.Layouts
import Lumetra.App

// The main button of a form, as wide and as tall as its fields.
AppButton {
    Layout.fillWidth: true
    topInset: 0
    bottomInset: 0
}
