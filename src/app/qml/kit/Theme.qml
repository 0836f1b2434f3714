pragma Singleton

import QtQuick
import Lumetra.App

// The colours, spacing and type of every screen.
QtObject {
    // Grounds, from the lowest to the highest.
    readonly property color background: "#0f1317"
    readonly property color surface: "#181e24"
    readonly property color surfaceRaised: "#222a32"
    readonly property color surfaceHighest: "#303a44"
    readonly property color scrim: "#a6000000"
    readonly property color divider: "#2a333c"
    readonly property color outline: "#4a5663"

    readonly property color text: "#e8edf2"
    readonly property color textMuted: "#9ba8b5"
    readonly property color textDisabled: "#5d6975"

    readonly property color accent: "#54d1bd"
    // The ground of what is active or selected.
    readonly property color accentSoft: "#2954d1bd"
    // Text and icons on the accent and error colours.
    readonly property color accentText: "#06211d"
    readonly property color error: "#ff8f87"
    readonly property color warning: "#f2c069"
    readonly property color success: "#7fd696"
    readonly property color hover: "#12ffffff"
    readonly property color pressed: "#24ffffff"

    readonly property int spaceXS: 4
    readonly property int spaceS: 8
    readonly property int spaceM: 16
    readonly property int spaceL: 24
    readonly property int spaceXL: 32
    readonly property int pageMargin: compact ? spaceM : spaceL
    readonly property int touchTarget: 48
    readonly property int iconSize: 24
    readonly property int radius: 8
    readonly property int radiusLarge: 16

    readonly property int fontCaption: 12
    readonly property int fontBody: 14
    readonly property int fontSubtitle: 16
    readonly property int fontTitle: 20
    readonly property int fontHeadline: 28

    readonly property int animationTime: 150

    // Set by the window.
    property real windowWidth: 1280
    // The window is as narrow as an upright phone.
    readonly property bool compact: windowWidth < 720

    readonly property PcbSceneScaler scaler: PcbSceneScaler {}
    // The display is physically tiny, so forms are enlarged by panelScale.
    readonly property bool smallScreen: scaler.smallScreen
    readonly property real panelScale: smallScreen ? 1.4 : 1
    // Of every text field. An editor that scales its controls sets it for the display, and it stays so after.
    property int caretWidth: smallScreen ? 3 : 1
}
