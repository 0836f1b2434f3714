#pragma once

#include "app/window/DoubleBackPress.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The way out of either editor: waits for unsent edits, saves the editor settings, uploads a cover if the scene offers
/// one, returns to the main menu and clears the design.
class EditorExit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool closing READ isClosing NOTIFY closingChanged)

public:
    using QObject::QObject;

    bool isClosing() const { return m_closing; }

    /// Ignored while closing.
    Q_INVOKABLE void close();
    /// The second press in a row closes.
    Q_INVOKABLE void onBackPressed();

Q_SIGNALS:
    void closingChanged();

private:
    void saveAndLeave();
    void leaveTo(const QString& scene);
    void setClosing(bool closing);

    DoubleBackPress m_backPress;
    bool m_closing = false;
};

} // namespace lumetra
