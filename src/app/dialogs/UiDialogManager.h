#pragma once

#include "app/dialogs/DialogAlert.h"
#include "app/dialogs/DialogManager.h"
#include "app/dialogs/DialogProgress.h"
#include "app/dialogs/DialogPrompt.h"

#include <QPointer>

/// The standard dialogs. Each closes, and its actions are dropped, when `context` is destroyed or the scene changes.
///
///     UiDialogManager::ShowAlert(this, {.title = ..., .body = ..., .onAffirmative = [this] { ... }});
namespace lumetra::UiDialogManager {

inline DialogAlert* ShowAlert(QObject* context, AlertContent content) {
    return DialogManager::Instance().show<DialogAlert>(context, std::move(content));
}

inline DialogAlert* ShowAlertWithCheckbox(QObject* context, AlertContent content) {
    return DialogManager::Instance().show<DialogAlertWithCheckbox>(context, std::move(content));
}

inline DialogPrompt* ShowPrompt(QObject* context, PromptContent content) {
    return DialogManager::Instance().show<DialogPrompt>(context, std::move(content));
}

inline QPointer<DialogProgress> ShowProgressLinear(QObject* context, const QString& body, const QString& title = {},
                                                   const QString& icon = {}, bool startStationaryAtZero = false) {
    return DialogManager::Instance().show<DialogProgress>(context, body, title, icon, startStationaryAtZero);
}

} // namespace lumetra::UiDialogManager
