#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"

#include <QQmlEngine>

namespace lumetra {

/// Base of a declaration that makes a service a QML singleton, without giving QML its ownership.
template <typename T>
struct QmlService {
    static T* create(QQmlEngine*, QJSEngine*) {
        QJSEngine::setObjectOwnership(&T::Instance(), QJSEngine::CppOwnership);
        return &T::Instance();
    }
};

struct QmlAppShell : QmlService<AppShell> {
    Q_GADGET
    QML_FOREIGN(lumetra::AppShell)
    QML_NAMED_ELEMENT(AppShell)
    QML_SINGLETON
};

struct QmlDialogManager : QmlService<DialogManager> {
    Q_GADGET
    QML_FOREIGN(lumetra::DialogManager)
    QML_NAMED_ELEMENT(DialogManager)
    QML_SINGLETON
};

struct QmlToastManager : QmlService<ToastManager> {
    Q_GADGET
    QML_FOREIGN(lumetra::ToastManager)
    QML_NAMED_ELEMENT(ToastManager)
    QML_SINGLETON
};

} // namespace lumetra
