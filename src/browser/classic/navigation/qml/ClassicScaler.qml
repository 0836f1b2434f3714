pragma Singleton
import QtQuick
import Lumetra.App

// The sizes of the classic main menu, which is made for tablets and enlarged on a physically small display.
QtObject {
    property bool enlarged: Theme.smallScreen
    // Set by the scene.
    property real windowHeight: 800
    // The enlarged sizes are those of a window of 1280 by 800, and shrink with a smaller one.
    readonly property real unit: Math.max(0.6, Math.min(1, Theme.windowWidth / 1280, windowHeight / 800))

    // The panels begin where the drawer ends.
    readonly property int drawerWidth: pick(264, 400)
    readonly property int drawerHeaderHeight: pick(168, 230)
    readonly property int drawerPictureSize: pick(72, 100)
    readonly property int drawerHeaderFont: pick(Theme.fontSubtitle, 28)
    readonly property int drawerItemHeight: Math.max(Theme.touchTarget, pick(48, 60))
    readonly property int drawerItemSpacing: pick(Theme.spaceXS, 10)
    readonly property int drawerItemIcon: pick(Theme.iconSize, 28)
    readonly property int drawerItemFont: pick(Theme.fontBody, 28)

    // These three count only when enlarged; otherwise the cards share the width.
    readonly property int cardWidth: 630 * unit
    readonly property int cardHeight: 490 * unit
    readonly property int cardSpacing: 60 * unit
    readonly property int cardTitleHeight: Math.max(Theme.touchTarget, pick(52, 70))
    readonly property int cardTitleFont: pick(Theme.fontSubtitle, 52)
    readonly property int dotsSize: Math.max(Theme.touchTarget, pick(48, 60))
    readonly property int dotsIcon: pick(Theme.iconSize, 50)

    readonly property int aboutLabelFont: pick(Theme.fontHeadline, 52)
    readonly property int aboutTextFont: pick(Theme.fontSubtitle, 32)

    readonly property int accountBorderSize: pick(144, 250)
    readonly property int accountPictureSize: pick(132, 220)
    readonly property int accountNameFont: pick(24, 40)
    readonly property int accountEmailFont: pick(Theme.fontBody, 26)
    readonly property int accountSettingsFont: pick(Theme.fontBody, 24)

    function pick(normal: real, large: real): real {
        return enlarged ? Math.round(large * unit) : normal;
    }
}
