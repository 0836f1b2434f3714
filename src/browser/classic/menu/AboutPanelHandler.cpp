/*
 * Supplies the about panel with the version text and a list of links, and opens a link that is
 * chosen. The list is built from the configuration on each call, in the order of the offers, and
 * holds plain maps that QML can read.
 */
#include "browser/classic/menu/AboutPanelHandler.h"

#include "app/device/DeviceInfo.h"
#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "platform/SystemServices.h"

namespace lumetra {

QString AboutPanelHandler::versionText() {
    return "v " + DeviceInfo::Instance().getVersion();
}

QVariantList AboutPanelHandler::links() {
    QVariantList links;
    const auto offer = [&links](const char* name, const char* icon, const QString& text, const QString& address) {
        // A page without an address gets no entry, so with only the forum configured the list has
        // one element.
        if (!address.isEmpty())
            links << QVariantMap{{"name", name}, {"icon", icon}, {"text", text}, {"address", address}};
    };
    const Configuration& configuration = Configuration::Instance();
    offer("website", "language", uiText("about_website"), configuration.websiteUrl);
    offer("forum", "forum", uiText("about_forum"), configuration.forumUrl);
    offer("facebook", "thumb_up", uiText("about_facebook"), configuration.facebookUrl);
    return links;
}

void AboutPanelHandler::openLink(const QString& address) {
    // The message carries the address, so the user still sees it when no page opens.
    if (!SystemServices::Instance().openUrl(address))
        ToastManager::Instance().show(uiText("login_page_not_opened", address));
}

} // namespace lumetra
