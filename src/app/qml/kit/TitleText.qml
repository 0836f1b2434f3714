import QtQuick
import Lumetra.App

BodyText {
    font.pixelSize: Theme.fontTitle
    font.weight: Font.Medium
}
