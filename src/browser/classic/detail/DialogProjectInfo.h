#pragma once

#include "app/dialogs/DialogPrompt.h"
#include "browser/classic/detail/ProjectRecord.h"

namespace lumetra {

/// A project's facts over the project list. A new name or description is pending until OK.
class DialogProjectInfo : public lumetra::PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(lumetra::ProjectRecord* record READ record CONSTANT)
    Q_PROPERTY(lumetra::SharedWithLongPanelHandler* sharedWith READ sharedWith CONSTANT)
    Q_PROPERTY(QString newDescription READ newDescription NOTIFY pendingChanged)

public:
    /// Saving goes on after the dialog has closed, for as long as `owner` lives.
    DialogProjectInfo(QObject* owner, const ProjectMeta& project, ProjectEdits pending);

    ProjectRecord* record() { return &m_record; }
    SharedWithLongPanelHandler* sharedWith() { return &m_sharedWith; }
    const ProjectEdits& pending() const { return m_pending; }
    QString newTitle() const { return m_pending.name.value_or(m_record.name()); }
    QString newDescription() const { return m_pending.description.value_or(m_record.description()); }

    Q_INVOKABLE void changeTitleButtonClicked();
    Q_INVOKABLE void changeDescriptionButtonClicked();
    Q_INVOKABLE void galleryButtonClicked();
    void OnBackgroundClicked() override {}

Q_SIGNALS:
    void pendingChanged();
    /// It closes to uncover a panel that it opens, and should be shown again after that.
    void steppingAside();

private:
    void ask(const QString& promptTitle, const PromptField& field, std::optional<QString>& pendingText);
    void showPending();
    void stepAside();

    SharedWithLongPanelHandler m_sharedWith;
    ProjectRecord m_record{ProjectRecord::Form::Info, m_sharedWith};
    ProjectEdits m_pending;
};

} // namespace lumetra
