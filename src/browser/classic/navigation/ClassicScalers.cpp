/*
 * Looks up by name the parts that the enlarged classic menu changes, and logs those that are
 * missing. Parts inside a holder are sought only once the holder is found, so a missing holder
 * gives one message and not one for each part.
 */
#include "browser/classic/navigation/ClassicScalers.h"

#include <QQuickItem>

namespace lumetra {

void PcbDrawerScaler::upscale() {
    if (const QQuickItem* headerImage = find("headerImage")) {
        require("Header", "Header cannot be found", headerImage);
        // Checked whether or not Header was found, as both hang directly on headerImage.
        require("profilePicture", "profilePicture cannot be found", headerImage);
    } else {
        log("headerImage cannot be found");
    }
    if (!findInScene("listItems"))
        log("listItems cannot be found");
}

void ProjectCardScaler::upscale() {
    require("cover");
    require("project_title");
    // The icon is sought below dots, so an item named Icon elsewhere does not count.
    if (const QQuickItem* dots = findInScene("dots"))
        require("Icon", "Icon cannot be found", dots);
    else
        log("dots cannot be found");
}

void AboutPanelScaler::upscale() {
    // The version goes with the label.
    if (require("label_text"))
        require("version_text");
    require("body_text");
}

void AccountPanelScaler::upscale() {
    if (const QQuickItem* settings = find("dropdown_settings"))
        require("Icon", "Icon cannot be found", settings);
    else
        log("dropdown_settings cannot be found");
    // The address is looked up only when the name label is there.
    if (require("lbl_name"))
        require("lbl_email");
    // These three do not depend on each other, so each missing one is reported.
    for (const char* name : {"border", "profilePicture", "settings_holder"})
        require(name);
}

} // namespace lumetra
