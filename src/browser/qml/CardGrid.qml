import QtQuick
import QtQuick.Controls
import Lumetra.App

// As many equal columns as fit. A delegate is a whole cell, and keeps `gap / 2` free on each side.
GridView {
    property real minimumCardWidth: 220
    property real gap: Theme.compact ? 12 : Theme.spaceM
    readonly property real usableWidth: width - leftMargin - rightMargin

    leftMargin: Theme.pageMargin - gap / 2
    rightMargin: leftMargin
    bottomMargin: Theme.spaceM
    cellWidth: Math.max(1, Math.floor(usableWidth / Math.max(1, Math.floor(usableWidth / (minimumCardWidth + gap)))))
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}
}
