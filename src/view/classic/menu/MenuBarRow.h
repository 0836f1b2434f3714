#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// A row of the tool menu. Closed, it shows only its first button, the representative.
class MenuBarRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The names of the buttons, in their present order.
    Q_PROPERTY(QStringList buttonList MEMBER m_buttonList NOTIFY changed)
    /// The button that was chosen last becomes the representative.
    Q_PROPERTY(bool firstElementChanges MEMBER firstElementChanges NOTIFY changed)
    Q_PROPERTY(bool isListAlreadyOpen READ IsListAlreadyOpen NOTIFY changed)
    Q_PROPERTY(bool isListEnabled READ IsListEnabled WRITE setListEnabled NOTIFY changed)

public:
    using QObject::QObject;

    bool firstElementChanges = true;

    bool IsListAlreadyOpen() const { return m_isListAlreadyOpen; }
    bool IsListEnabled() const { return m_isListEnabled; }
    bool isButtonInRow(const QString& button) const { return m_buttonList.contains(button); }

    /// A disabled row stays closed.
    void setOpen(bool open);
    void setListEnabled(bool enabled);
    /// Does nothing for a button of another row, or when the representative is fixed.
    void swapActive(const QString& newActive);

Q_SIGNALS:
    void changed();

private:
    QStringList m_buttonList;
    bool m_isListAlreadyOpen = false;
    bool m_isListEnabled = true;
};

} // namespace lumetra
