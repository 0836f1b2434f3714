/*
 * Connects the account panel's menu and unit switch to dialogs and to changes of the account. A
 * menu index selects a method, which opens a prompt or a question; only the user's confirmation
 * calls `AccountChanges` or starts the logout. The picture takes another path, through
 * `PictureUpload`, which picks, shrinks and encodes the file before it sends it. Results come back
 * later in callbacks, so those capture their texts by value.
 */
#include "browser/classic/AccountPanelHandler.h"

#include "account/login/LogoutHandler.h"
#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/account/PictureUpload.h"
#include "browser/data/AccountChanges.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

namespace {

constexpr int MIN_NAME_LENGTH = 3;
constexpr int MAX_NAME_LENGTH = 30;
constexpr int PICTURE_SIZE = 512;
constexpr int PICTURE_QUALITY = 71;

// Makes a callback that shows the text after a success and does nothing after a failure.
AccountChanges::OnFinished toastOnSuccess(const QString& text) {
    return [text](bool succeeded) {
        if (succeeded)
            ToastManager::Instance().show(text);
    };
}

PictureUpload profilePictureUpload(QObject* context) {
    const auto send = [context](const QString& base64, const std::function<void()>& finished) {
        AccountChanges::changeImage(context, base64, [finished](bool changed) {
            // Called whether or not the change succeeded, so that the progress display goes away
            // in both cases, and before the toast appears.
            finished();
            toastOnSuccess(uiText("profile_changed_successfully"))(changed);
        });
    };
    // The same size limits width and height, so the picture is to fit into 512 by 512.
    return {PICTURE_SIZE, PICTURE_QUALITY, send};
}

// The common form of the name and email prompts; they differ in title, field and what happens with
// the entered text.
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
    // The order must match `ACTIONS` in `onMenuOptionSelected`, because the menu reports only a
    // position. A new option needs an entry at the same place in both.
    return {uiText("account_screen_change_name"), uiText("account_screen_change_profile_picture"),
            uiText("account_screen_change_email"), uiText("account_screen_change_password"),
            uiText("account_screen_logout")};
}

void AccountPanelHandler::onMenuOptionSelected(int option) {
    using Panel = AccountPanelHandler;
    // Position 0 opens the name dialog and position 4 the logout question.
    constexpr std::array ACTIONS{&Panel::showChangeNameDialog, &Panel::showChangeProfilePicDialog,
                                 &Panel::showChangeEmailDialog, &Panel::showChangePasswordDialog,
                                 &Panel::OnLogoutClicked};
    // Ignores positions outside the table, such as -1 for no selection.
    if (option >= 0 && option < std::ssize(ACTIONS))
        std::invoke(ACTIONS[size_t(option)], this);
}

void AccountPanelHandler::onUnitSwitchValueChanged(bool isMetricSelected) {
    // The setting comes first, because `saveUnitSystem` is passed no unit.
    PcbEditorSettings::Instance().setActiveUnitSystem(isMetricSelected ? UnitSystem::METRIC_MM
                                                                       : UnitSystem::IMPERIAL_MIL);
    AccountChanges::saveUnitSystem(this);
}

void AccountPanelHandler::showChangeNameDialog() {
    // The field starts with the current name. The validators cover an empty text, fewer than 3
    // characters and more than 30.
    const TextValidator validator =
        PcbInputFieldValidator({PcbEmptyTextValidator(uiText("validation_text_empty_field")),
                                NewPcbMinLengthValidator(MIN_NAME_LENGTH), NewPcbMaxLengthValidator(MAX_NAME_LENGTH)});
    showModifyPrompt(this, uiText("account_screen_modify_name"), {uiText("account_screen_name"), userName(), validator},
                     [this](const QString& name) {
                         AccountChanges::changeName(this, name, toastOnSuccess(uiText("account_name_changed")));
                     });
}

void AccountPanelHandler::showChangeEmailDialog() {
    // Unlike the name, the email change gets no callback here, so this class shows no toast for
    // it.
    showModifyPrompt(this, uiText("account_screen_modify_email"),
                     {uiText("account_screen_email"), userEmail(), PcbEmailValidator(uiText("validation_text_email")),
                      PcbInputField::ContentType::EmailAddress},
                     [this](const QString& email) { AccountChanges::changeEmail(this, email); });
}

void AccountPanelHandler::showChangePasswordDialog() {
    // Runs only after the user agrees to the question below. The confirmation follows only if the
    // request was sent; otherwise this method shows nothing more.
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
    // Has no action and no dismissive button, since it only informs.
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
    // The upload object is a temporary; `start` copies it into its callback, so it need not live
    // until the user has picked a file.
    profilePictureUpload(this).start(this);
}

void AccountPanelHandler::resizeImageAndUpload(const QByteArray& bytes) {
    // Enters the same upload behind the picker, for a caller that has the image bytes already.
    profilePictureUpload(this).resizeImageAndUpload(this, bytes);
}

} // namespace lumetra
