/*
 * Sends changes to the account and reports how they end. Each function pairs a success callback
 * with one from reporting, which shows the failure, and both then tell the optional onFinished
 * true or false. Saving the unit system takes no onFinished and reports failures only.
 */
#include "browser/data/AccountChanges.h"

#include "account/preferences/UserPreferenceRepository.h"
#include "app/PcbApplication.h"
#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "browser/data/BrowserFeedback.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra::AccountChanges {

namespace {

void finish(const OnFinished& onFinished, bool succeeded) {
    // Calling an empty std::function throws, and onFinished may be left out.
    if (onFinished)
        onFinished(succeeded);
}

OnResponseError reporting(const QString& what, const OnFinished& onFinished = {}) {
    // The error may arrive after the caller has returned, so what and onFinished are copied.
    return [=](qint64 code, const QString& text) {
        const bool isTaken = code == PcbErrorConstants::EXISTING_EMAIL.code;
        // The taken address has a text of its own; other codes go through ClientErrors::describe.
        BrowserFeedback::showFailure(what, isTaken ? uiText("registration_failed_email_taken")
                                                   : ClientErrors::describe(code, text));
        finish(onFinished, false);
    };
}

Callbacks<PcbUser> announcingUser(QObject* context, const QString& failedText, const OnFinished& onFinished) {
    const auto onChanged = [onFinished](const PcbUser&) {
        // The flag is set before onFinished runs, so a caller already finds it set; the PcbUser in
        // the answer is not used.
        PcbApplication::Instance().setShouldUpdateUserData(true);
        finish(onFinished, true);
    };
    return {context, onChanged, reporting(failedText, onFinished)};
}

} // namespace

void changeName(QObject* context, const QString& name, const OnFinished& onFinished) {
    UserDataChangeNetworkDataSource::changeName(
        name, announcingUser(context, uiText("account_name_not_changed"), onFinished));
}

void changeImage(QObject* context, const QString& picture, const OnFinished& onFinished) {
    UserDataChangeNetworkDataSource::changeImage(
        picture, announcingUser(context, uiText("account_picture_not_changed"), onFinished));
}

void changeEmail(QObject* context, const QString& email, const OnFinished& onFinished) {
    const auto onChanged = [onFinished] {
        ToastManager::Instance().show(uiText("account_email_verification_sent") + " \n" +
                                      uiText("account_email_relog"));
        finish(onFinished, true);
    };
    UserEmailChangeNetworkDataSource::changeEmail(
        email, {context, onChanged, reporting(uiText("account_email_not_changed"), onFinished)});
}

void changePassword(QObject* context, const OnFinished& onFinished) {
    // Wrapping onFinished logs both outcomes even when the caller gave none; a failure passes
    // through reporting, then recorded, then onFinished.
    const OnFinished recorded = [onFinished](bool sent) {
        sent ? PcbAnalyticsHelper::logResetPasswordSuccess() : PcbAnalyticsHelper::logResetPasswordFailed();
        finish(onFinished, sent);
    };
    // The address comes from the login data, so the caller cannot name another.
    ResetPasswordNetworkDataSource::changePassword(
        LoginDataHolder::Instance().email(),
        {context, [recorded] { recorded(true); }, reporting(uiText("account_password_mail_not_sent"), recorded)});
}

void saveUnitSystem(QObject* context) {
    UserPreferenceRepository::saveCurrentUserSettings({context, {}, reporting(uiText("account_units_not_saved"))});
}

} // namespace lumetra::AccountChanges
