import QtQuick
import Lumetra.App

BodyText {
    color: enabled ? Theme.textMuted : Theme.textDisabled
    font.pixelSize: Theme.fontCaption
}
