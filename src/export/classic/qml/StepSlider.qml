import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

// A slider over whole numbers: bind `value` and handle `moved`.
Slider {
    Layout.fillWidth: true
    implicitHeight: Theme.touchTarget
    stepSize: 1
    snapMode: Slider.SnapAlways
}
