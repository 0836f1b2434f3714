import QtQuick
import QtQuick.Controls
import Lumetra.App

BusyIndicator {
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    padding: 0
    running: visible
}
