#pragma once

#include "app/widgets/PcbInputField.h"

namespace lumetra {

/// The form that folds out of the last card of the user's own projects.
class NewProjectCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The grid holds it")
    Q_PROPERTY(lumetra::PcbInputField* name READ name CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* description READ description CONSTANT)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    NewProjectCard();

    PcbInputField* name() { return &m_name; }
    PcbInputField* description() { return &m_description; }
    bool isOpen() const { return m_open; }
    bool isBusy() const { return m_busy; }
    const QString& errorText() const { return m_errorText; }

    /// Whether the form hangs down from a card with so much room above it, instead of rising from its lower edge.
    Q_INVOKABLE static bool foldsDownward(qreal roomAbove) { return roomAbove < 310; }

    Q_INVOKABLE void OnOpenNewProjectButtonClicked();
    Q_INVOKABLE void OnCloseNewProjectButtonClicked();
    /// The form stays open, with its texts, until the project exists.
    Q_INVOKABLE void OnSaveNewProjectButtonClicked();

Q_SIGNALS:
    void changed();
    void projectCreated();
    /// After every save, also one that failed: the grid may hold a new project.
    void answered();

private:
    void onAnswer(const QString& failure);

    PcbInputField m_name;
    PcbInputField m_description;
    bool m_open = false;
    bool m_busy = false;
    QString m_errorText;
};

} // namespace lumetra
