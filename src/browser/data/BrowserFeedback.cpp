#include "browser/data/BrowserFeedback.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "base/PcbResourceManager.h"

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

void showFailure(const QString& what, const QString& why) {
    ToastManager::Instance().show(what + ' ' + why);
}

QString shortDateAndTime(const QDateTime& time) {
    const LocaleInfo locale;
    return locale.getShortFormatedDate(time) + ' ' + locale.getShortFormatedTime(time);
}

} // namespace lumetra::BrowserFeedback
