import QtQuick
import Lumetra.App

// Plain text that wraps; set `elide` and `wrapMode: Text.NoWrap` for one line.
Text {
    color: enabled ? Theme.text : Theme.textDisabled
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
