pragma Singleton
import QtQuick
import Lumetra.App

// The sizes and places of the classic main menu, which is made for tablets and enlarged on a physically small display.
// The menu's scalers set `enlarged` when its scene starts there.
QtObject {
    property bool enlarged: false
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
    // The items are 300 wide, 22 left of the drawer's middle, and begin at the header's foot.
    readonly property int drawerItemX: pick(12, (400 - 300) / 2 - 22)
    readonly property int drawerItemWidth: pick(drawerWidth - 24, 300)
    readonly property int drawerItemsTop: pick(12, 0)
    // The picture and the name begin 50 from the left; the name is 300 wide and 40 high, 40 above the header's foot.
    readonly property int drawerHeaderX: pick(Theme.spaceL, 50)
    readonly property int drawerPictureTop: pick(0, 35)
    readonly property int drawerHeaderTextTop: pick(0, 230 - 40 - 40)
    readonly property int drawerHeaderTextWidth: pick(drawerWidth - 2 * Theme.spaceL, 300)
    readonly property int drawerHeaderTextHeight: pick(0, 40)

    // These three count only when enlarged; otherwise the cards share the width.
    readonly property int cardWidth: 630 * unit
    readonly property int cardHeight: 490 * unit
    readonly property int cardSpacing: 60 * unit
    readonly property int cardTitleHeight: Math.max(Theme.touchTarget, pick(52, 70))
    readonly property int cardTitleFont: pick(Theme.fontSubtitle, 52)
    readonly property int dotsSize: Math.max(Theme.touchTarget, pick(48, 60))
    readonly property int dotsIcon: pick(Theme.iconSize, 50)
    // The picture fills the card above its title, and the options button keeps 9 from the card's right.
    readonly property int cardPreviewMargin: pick(Theme.spaceXS, 0)
    readonly property int cardDotsRightMargin: pick(0, 9)

    readonly property int aboutLabelFont: pick(Theme.fontHeadline, 52)
    readonly property int aboutTextFont: pick(Theme.fontSubtitle, 32)

    readonly property int accountBorderSize: pick(144, 250)
    readonly property int accountPictureSize: pick(132, 220)
    readonly property int accountNameFont: pick(24, 40)
    readonly property int accountEmailFont: pick(Theme.fontBody, 26)
    readonly property int accountSettingsFont: pick(Theme.fontBody, 24)
    readonly property int accountTop: pick(40, 30)
    // From the top of the panel: the middle of the name and of the address, and the start of the settings.
    readonly property int accountNameMiddle: pick(0, 310)
    readonly property int accountEmailMiddle: pick(0, 355)
    readonly property int accountSettingsTop: pick(0, 420)

    function pick(normal: real, large: real): real {
        return enlarged ? Math.round(large * unit) : normal;
    }
}
