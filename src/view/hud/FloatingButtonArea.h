#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// A group of tools, of which one sits on the toolbar and the others unfold from it.
class FloatingButtonArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The names of the buttons; the first starts on the toolbar.
    Q_PROPERTY(QStringList toolbarButtons READ toolbarButtons WRITE setToolbarButtons NOTIFY buttonsChanged)
    Q_PROPERTY(QString buttonOnToolbar READ buttonOnToolbar NOTIFY buttonsChanged)
    Q_PROPERTY(QStringList floatingButtons READ floatingButtons NOTIFY buttonsChanged)
    /// That of the whole toolbar. If it belongs here it moves onto the toolbar, and otherwise the area folds.
    Q_PROPERTY(QString selectedButton READ selectedButton WRITE setSelectedButton NOTIFY buttonsChanged)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)

public:
    using QObject::QObject;

    const QStringList& toolbarButtons() const { return m_buttons; }
    void setToolbarButtons(const QStringList& names);
    QString buttonOnToolbar() const { return m_buttons.value(0); }
    QStringList floatingButtons() const { return m_buttons.mid(1); }
    const QString& selectedButton() const { return m_selectedButton; }
    void setSelectedButton(const QString& name);
    bool IsOpen() const { return m_isOpen; }

    /// The button on the toolbar folds or unfolds the area; any other takes its place and folds it.
    Q_INVOKABLE void OnButtonClicked(const QString& name);
    Q_INVOKABLE void CloseFloatingButtonArea() { setOpen(false); }

Q_SIGNALS:
    void buttonsChanged();
    void openChanged();
    /// Its tool is to start.
    void buttonSelected(const QString& name);

private:
    void ReplaceButtonWithNewSelection(const QString& newSelection);
    void setOpen(bool open);

    QStringList m_buttons;
    /// The first of the names as given, which stays when the order changes.
    QString m_group;
    QString m_selectedButton;
    bool m_isOpen = false;
};

} // namespace lumetra
