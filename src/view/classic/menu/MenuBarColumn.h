#pragma once

#include "view/classic/menu/MenuBarRow.h"

namespace lumetra {

/// The tool menu: rows of which at most one is open, and a mark on the button that was chosen last.
class MenuBarColumn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The button of the tool in use. The mark follows it, as a key can change the tool and a tool can take a press.
    Q_PROPERTY(QString activeTool READ activeTool WRITE setActiveTool NOTIFY markChanged)
    Q_PROPERTY(QString markedButton READ markedButton NOTIFY markChanged)

public:
    using QObject::QObject;

    const QString& activeTool() const { return m_activeTool; }
    void setActiveTool(const QString& button);
    const QString& markedButton() const { return m_markedButton; }

    Q_INVOKABLE void addRow(lumetra::MenuBarRow* row);
    /// Opens the button's row and closes the others.
    Q_INVOKABLE void onButtonClick(const QString& button);

Q_SIGNALS:
    void markChanged();
    /// Its tool or command is to start.
    void buttonChosen(const QString& button);

private:
    void markButtonAsSelected(const QString& button);

    /// They live as long as the column.
    QList<MenuBarRow*> m_rowsList;
    QString m_activeTool;
    QString m_markedButton;
};

} // namespace lumetra
