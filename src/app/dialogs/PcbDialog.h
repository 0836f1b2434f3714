#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The state and decisions of one modal dialog; it needs no window. Derive from it, name a QML file whose root is a
/// `DialogFrame`, and open it with `DialogManager::show`.
class PcbDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QString affirmativeText MEMBER affirmativeText NOTIFY changed)
    Q_PROPERTY(QString dismissiveText MEMBER dismissiveText NOTIFY changed)
    Q_PROPERTY(bool destructive MEMBER destructive NOTIFY changed)
    Q_PROPERTY(bool affirmativeEnabled READ isAffirmativeEnabled NOTIFY changed)

public:
    /// `source` is as in "qrc:/qt/qml/Lumetra/App/AlertView.qml"; its root gets this object as `dialog`.
    explicit PcbDialog(QUrl source) : m_source(std::move(source)) {}

    // Emit `changed` after setting one of these on an open dialog.
    QString title;
    /// A name that `Icon` knows, or empty.
    QString icon;
    /// A button without a text is not shown.
    QString affirmativeText;
    QString dismissiveText;
    /// Shows the affirmative button as a warning.
    bool destructive = false;

    const QUrl& source() const { return m_source; }
    bool isOpen() const;
    virtual bool isAffirmativeEnabled() const { return true; }

    /// Closes the dialog. The object is deleted after the current event, so keep it in a `QPointer`.
    Q_INVOKABLE void Hide();

    /// Closes the dialog and emits `accepted`.
    Q_INVOKABLE virtual void OnAffirmativeButtonClicked();
    /// Closes the dialog and emits `dismissed`. Escape and the back key come here too.
    Q_INVOKABLE virtual void OnDismissalButtonClicked();
    Q_INVOKABLE virtual void OnBackgroundClicked() { OnDismissalButtonClicked(); }

Q_SIGNALS:
    void changed();
    void accepted();
    void dismissed();
    /// For whatever reason, a scene change included; it comes before `accepted` and `dismissed`.
    void closed();

private:
    QUrl m_source;
};

} // namespace lumetra
