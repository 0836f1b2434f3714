#include "browser/classic/AccountPanelHandler.h"

#include "account/login/LogoutHandler.h"
#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/images/PcbFileReader.h"
#include "app/images/UniversalImageResizer.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/data/AccountChanges.h"
#include "model/store/PcbEditorSettings.h"
#include "platform/SystemServices.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "AccountPanelHandler";
constexpr int MIN_NAME_LENGTH = 3;
constexpr int MAX_NAME_LENGTH = 30;
constexpr int PICTURE_SIZE = 512;
constexpr int PICTURE_QUALITY = 71;

AccountChanges::OnFinished toastOnSuccess(const QString& text) {
    return [text](bool succeeded) {
        if (succeeded)
            ToastManager::Instance().show(text);
    };
}

void showModifyPrompt(QObject* context, const QString& title, PromptField field,
                      std::function<void(const QString&)> onModify) {
    UiDialogManager::ShowPrompt(context, {.title = title,
                                          .field = std::move(field),
                                          .affirmativeText = uiText("account_screen_modify").toUpper(),
                                          .onAffirmative = std::move(onModify),
                                          .dismissiveText = uiText("common_cancel").toUpper()});
}

} // namespace

QStringList AccountPanelHandler::menuOptions() {
    return {uiText("account_screen_change_name"), uiText("account_screen_change_profile_picture"),
            uiText("account_screen_change_email"), uiText("account_screen_change_password"),
            uiText("account_screen_logout")};
}

void AccountPanelHandler::onMenuOptionSelected(int option) {
    using Panel = AccountPanelHandler;
    constexpr std::array ACTIONS{&Panel::showChangeNameDialog, &Panel::showChangeProfilePicDialog,
                                 &Panel::showChangeEmailDialog, &Panel::showChangePasswordDialog,
                                 &Panel::OnLogoutClicked};
    if (option >= 0 && option < std::ssize(ACTIONS))
        std::invoke(ACTIONS[size_t(option)], this);
}

void AccountPanelHandler::onUnitSwitchValueChanged(bool isMetricSelected) {
    PcbEditorSettings::Instance().setActiveUnitSystem(isMetricSelected ? UnitSystem::METRIC_MM
                                                                       : UnitSystem::IMPERIAL_MIL);
    AccountChanges::saveUnitSystem(this);
}

void AccountPanelHandler::showChangeNameDialog() {
    const TextValidator validator =
        PcbInputFieldValidator({PcbEmptyTextValidator(uiText("validation_text_empty_field")),
                                NewPcbMinLengthValidator(MIN_NAME_LENGTH), NewPcbMaxLengthValidator(MAX_NAME_LENGTH)});
    showModifyPrompt(this, uiText("account_screen_modify_name"), {uiText("account_screen_name"), userName(), validator},
                     [this](const QString& name) {
                         AccountChanges::changeName(this, name, toastOnSuccess(uiText("account_name_changed")));
                     });
}

void AccountPanelHandler::showChangeEmailDialog() {
    showModifyPrompt(this, uiText("account_screen_modify_email"),
                     {uiText("account_screen_email"), userEmail(), PcbEmailValidator(uiText("validation_text_email")),
                      PcbInputField::ContentType::EmailAddress},
                     [this](const QString& email) { AccountChanges::changeEmail(this, email); });
}

void AccountPanelHandler::showChangePasswordDialog() {
    const auto request = [this] {
        AccountChanges::changePassword(this, [this](bool sent) {
            if (sent)
                showChangePasswordConfirmationDialog();
        });
    };
    UiDialogManager::ShowAlert(this, {.title = uiText("changing_password_title"),
                                      .body = uiText("changing_password_question"),
                                      .affirmativeText = uiText("project_create_button_create"),
                                      .onAffirmative = request,
                                      .dismissiveText = uiText("common_cancel").toUpper()});
}

void AccountPanelHandler::showChangePasswordConfirmationDialog() {
    UiDialogManager::ShowAlert(this, {.title = uiText("changing_password_title"),
                                      .body = uiText("forgotten_password_confirmation"),
                                      .affirmativeText = uiText("common_ok").toUpper()});
}

void AccountPanelHandler::OnLogoutClicked() {
    UiDialogManager::ShowAlert(this, {.title = uiText("account_logout_title"),
                                      .body = uiText("account_logout_question"),
                                      .affirmativeText = uiText("account_screen_logout").toUpper(),
                                      .onAffirmative = [this] { (new LogoutHandler(this))->handleLogoutClick(); },
                                      .dismissiveText = uiText("common_cancel").toUpper()});
}

void AccountPanelHandler::showChangeProfilePicDialog() {
    SystemServices::Instance().pickImage(this, [this](const QString& path) {
        if (path.isEmpty())
            return;
        PcbLog::d(LOGTAG, "picked: {0}", path);
        if (const auto bytes = PcbFileReader::getBytes(path))
            resizeImageAndUpload(*bytes);
    });
}

void AccountPanelHandler::resizeImageAndUpload(const QByteArray& bytes) {
    PcbLog::d(LOGTAG, "resizing image if needed...");
    const auto progress =
        UiDialogManager::ShowProgressLinear(this, uiText("project_gallery_downscaling_image"),
                                            uiText("project_gallery_uploading_title"), "hourglass_empty");
    const auto hideProgress = [progress] {
        if (progress)
            progress->Hide();
    };
    const auto upload = [=, this](const QByteArray& jpeg) {
        PcbLog::d(LOGTAG, "img resized.");
        const QString base64 = PcbFileReader::getB64String(jpeg).value_or(QString());
        if (progress)
            progress->setBody(uiText("project_gallery_uploading_text", int(base64.size())));
        PcbLog::d(LOGTAG, "starting upload ...");
        AccountChanges::changeImage(this, base64, [hideProgress](bool changed) {
            hideProgress();
            toastOnSuccess(uiText("profile_changed_successfully"))(changed);
        });
    };
    UniversalImageResizer::resizeAsync(this, bytes, PICTURE_SIZE, PICTURE_SIZE, PICTURE_QUALITY, upload,
                                       [hideProgress] {
                                           hideProgress();
                                           ToastManager::Instance().show(uiText("img_processing_error"));
                                       });
}

} // namespace lumetra
