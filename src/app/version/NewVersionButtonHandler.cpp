/*
 * Shows or hides the new-version button and handles the dialog behind it. A version number held in
 * m_versionNumber means the button is shown. The number comes from VersionUpdateManager, and
 * ticking the dialog's checkbox stores the refusal there and hides the button.
 */
#include "app/version/NewVersionButtonHandler.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/version/VersionUpdateManager.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "platform/SystemServices.h"

namespace lumetra {

namespace {

void redirectToDownloadSite() {
    const QString& address = Configuration::Instance().downloadUrl;
    if (!SystemServices::Instance().openUrl(QUrl(address)))
        ToastManager::Instance().show(uiText("login_page_not_opened", address));
}

class DialogAlertNewVersion : public DialogAlert {
public:
    DialogAlertNewVersion() : DialogAlert({.title = uiText("new_version_title"), .body = uiText("new_version_body")}) {
        checkboxText = uiText("new_version_dont_show_again");
        // Without a download address the dialog only informs: it gets no website button text and
        // no redirect.
        if (Configuration::Instance().downloadUrl.isEmpty())
            return;
        affirmativeText = uiText("new_version_open_website");
        dismissiveText = uiText("new_version_cancel");
        connect(this, &PcbDialog::accepted, this, redirectToDownloadSite);
    }
};

} // namespace

// Takes a notice raised before this object existed; the connection below covers later ones.
NewVersionButtonHandler::NewVersionButtonHandler(QObject* parent)
    : QObject(parent), m_versionNumber(VersionUpdateManager::Instance().takeNotice()) {
    connect(&VersionUpdateManager::Instance(), &VersionUpdateManager::noticeRaised, this,
            [this] { offer(VersionUpdateManager::Instance().takeNotice()); });
}

void NewVersionButtonHandler::onBtnClick() {
    if (!m_versionNumber)
        return;
    const auto* alert = DialogManager::Instance().show<DialogAlertNewVersion>(this);
    // The checkbox counts whichever way the dialog is answered. Unticked, the button stays for
    // another click. The number is copied, so the refusal concerns the version offered at the
    // click even if m_versionNumber changes meanwhile.
    for (const auto answered : {&PcbDialog::accepted, &PcbDialog::dismissed}) {
        connect(alert, answered, this, [this, alert, versionNumber = *m_versionNumber] {
            if (!alert->isChecked())
                return;
            VersionUpdateManager::doNotNotifyThisVersionAgain(versionNumber);
            offer(std::nullopt);
        });
    }
}

void NewVersionButtonHandler::offer(std::optional<int> versionNumber) {
    m_versionNumber = versionNumber;
    Q_EMIT shownChanged();
}

} // namespace lumetra
