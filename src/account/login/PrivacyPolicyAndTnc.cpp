/*
 * Reports whether each of the two pages has a configured address and hands it to the system to
 * open.
 */
#include "account/login/PrivacyPolicyAndTnc.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "platform/SystemServices.h"

namespace lumetra {

namespace {

void openPage(const QString& address) {
    // The toast names the address, so the user can still open it by hand.
    if (!SystemServices::Instance().openUrl(address))
        ToastManager::Instance().show(uiText("login_page_not_opened", address));
}

} // namespace

// The property is CONSTANT, so a binding does not follow later changes.
bool PrivacyPolicyAndTnc::hasTnc() const {
    return !Configuration::Instance().termsUrl.isEmpty();
}

bool PrivacyPolicyAndTnc::hasPp() const {
    return !Configuration::Instance().privacyUrl.isEmpty();
}

void PrivacyPolicyAndTnc::OpenTnc() const {
    openPage(Configuration::Instance().termsUrl);
}

void PrivacyPolicyAndTnc::OpenPp() const {
    openPage(Configuration::Instance().privacyUrl);
}

} // namespace lumetra
