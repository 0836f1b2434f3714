/*
 * Connects the services once the members exist: a scene change destroys the dialogs, and desktop
 * requests become a toast or a picker dialog.
 */
#include "app/AppServices.h"

#include "app/images/PcbImagePicker.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "platform/SystemServices.h"

namespace lumetra {

AppServices::AppServices() {
    QObject::connect(&SceneManager::Instance(), &SceneManager::sceneAboutToChange, &dialogs,
                     &DialogManager::destroyAllDialogs);

    // With another kind of SystemServices the cast gives null and neither connection is made.
    if (auto* desktop = qobject_cast<DesktopSystemServices*>(&SystemServices::Instance())) {
        // Having the toasts as receiver ends the connection when they are destroyed.
        QObject::connect(desktop, &DesktopSystemServices::copiedToClipboard, &toasts,
                         [this] { toasts.show(uiText("common_copied_to_clipboard")); });
        QObject::connect(desktop, &DesktopSystemServices::imagePickRequested, &dialogs, [this, desktop] {
            dialogs.show<PcbImagePicker>(
                desktop, [desktop](const QString& path) { desktop->finishImagePick(QUrl::fromLocalFile(path)); });
        });
    }
}

} // namespace lumetra
