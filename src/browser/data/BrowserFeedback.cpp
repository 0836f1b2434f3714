/*
 * Turns events of the browser's screens into something the user sees: questions go to
 * UiDialogManager as an alert, failures to ToastManager as a toast. The functions keep no state,
 * so they can be called in any order.
 */
#include "browser/data/BrowserFeedback.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "sync/net/ClientErrors.h"

namespace lumetra::BrowserFeedback {

void confirm(QObject* context, const QString& title, const QString& body, std::function<void()> onYes) {
    UiDialogManager::ShowAlert(context, {.title = title,
                                         .body = body,
                                         .icon = "delete",
                                         .affirmativeText = uiText("common_yes"),
                                         .onAffirmative = std::move(onYes),
                                         .dismissiveText = uiText("common_no"),
                                         .destructive = true});
}

// Both parts have to be complete sentences, as only a space goes between them.
void showFailure(const QString& what, const QString& why) {
    ToastManager::Instance().show(what + ' ' + why);
}

void showCollaboratorsFailure(qint64 code, const QString& text) {
    PcbLog::d("BrowserFeedback", "error loading collaborators [{0},{1}]", code, text);
    // The log line above keeps the raw code and text; the toast shows the sentence that
    // ClientErrors makes of them.
    showFailure(uiText("project_detail_error_loading_collaborators_text"), ClientErrors::describe(code, text));
}

QString shortDateAndTime(const QDateTime& time, const QString& gap) {
    const LocaleInfo locale;
    return locale.getShortFormatedDate(time) + gap + locale.getShortFormatedTime(time);
}

} // namespace lumetra::BrowserFeedback
