/*
 * Applies the scales and spacings of the login scene's parts, taken from members that QML can set.
 * Each upscale() works from top to bottom and checks a layout before spacing it, so what was set
 * before a missing part stays in force.
 */
#include "account/login/LoginScalers.h"

#include <QQuickItem>

namespace lumetra {

void LoginMainPanelScaler::upscale() {
    // Scaling needs no layout, so a missing "panel_content" costs only the spacing.
    setScale({}, scaling);
    if (require("panel_content", "Horizontal layout group for is null for panel_content! return"))
        setSpacing("panel_content", distanceBetweenPanelElements);
}

void LoginPanelLeftSideScaler::upscale() {
    setScale({}, leftSidePanelScale);
    // Without this layout the side stays enlarged, but neither spacing is set.
    if (!verticalLayoutOf(area())) {
        log("vertical layout for left side panel cannot be found, return");
        return;
    }
    setSpacing({}, leftSidePanelVerticalLayoutSpacing);
    if (require("title_text_holder", "vertical layout for left side text holder cannot be found, return"))
        setSpacing("title_text_holder", leftSideTextHolderVerticalLayoutSpacing);
}

void LoginPanelRightSideScaler::upscale() {
    if (!require("register_forgotten_pw_holder", "forgotten password panel cannot be found, return"))
        return;
    setScale("register_forgotten_pw_holder", forgottenPwPanelScale);
    if (!require("login_data_holder", "login data panel cannot be found, return"))
        return;
    setScale("login_data_holder", loginDataHolderScale);
    if (!verticalLayoutOf(find("login_data_holder"))) {
        log("vertical layout for login data panel cannot be found, return");
        return;
    }
    setSpacing("login_data_holder", loginDataHolderPanelVerticalLayoutSpacing);
    // One message covers two cases, a missing layout on this side and a missing "button_panel";
    // either one skips both spacings below.
    if (!verticalLayoutOf(area()) || !find("button_panel")) {
        log("horizontal layout for right side cannot be found, return");
        return;
    }
    setSpacing({}, rightSidePanelVerticalLayoutSpacing);
    setSpacing("button_panel", rightSideButtonPanelVerticalLayoutSpacing);
}

} // namespace lumetra
