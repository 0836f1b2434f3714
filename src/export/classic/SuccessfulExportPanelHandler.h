#pragma once

#include "platform/Preferences.h"

#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The check box of the `SuccessfulExportPanel`, which silences the notice after an export for good.
class SuccessfulExportPanelHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dontShowAgain READ dontShowAgain WRITE setDontShowAgain NOTIFY dontShowAgainChanged)

public:
    static bool dontShowAgain() { return Preferences::Instance().getInt(KEY) != 0; }

    void setDontShowAgain(bool silenced) {
        Preferences::Instance().setInt(KEY, silenced ? 1 : 0);
        Q_EMIT dontShowAgainChanged();
    }

Q_SIGNALS:
    void dontShowAgainChanged();

private:
    static constexpr auto KEY = PreferenceKeys::KEY_SUCCESFULL_EXPORT_DONT_SHOW_AGAIN;
};

} // namespace lumetra
