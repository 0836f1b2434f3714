#pragma once

#include "browser/settings/ProjectPermissions.h"
#include "protocol/ProjectMeta.h"

namespace lumetra {

/// The page with a project's title, description, dates and collaborators. One object serves every project in turn.
class ProjectSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content frame holds it")
    Q_PROPERTY(lumetra::PcbInputField* title READ title CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* description READ description CONSTANT)
    Q_PROPERTY(lumetra::ProjectPermissions* permissions READ permissions CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    Q_PROPERTY(bool saving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString createdDateText READ createdDateText NOTIFY changed)
    Q_PROPERTY(QString lastModifiedDateText READ lastModifiedDateText NOTIFY changed)

public:
    ProjectSettings();

    /// Empties the page, which takes no input until the project's full record has arrived.
    void InitializeProjectSettingsPanel(const ProjectMeta& project);
    Q_INVOKABLE void LoadFullMeta();
    Q_INVOKABLE void OnSaveChangesButtonClicked();

    const ProjectMeta& SelectedProject() const { return m_project; }
    PcbInputField* title() { return &m_title; }
    PcbInputField* description() { return &m_description; }
    ProjectPermissions* permissions() { return &m_permissions; }
    bool isLoaded() const { return m_loaded; }
    bool isEditable() const { return m_loaded && m_project.getCurrentAccess() != AccessControll::READER; }
    bool isSaving() const { return m_saving; }
    const QString& errorText() const { return m_errorText; }
    QString createdDateText() const;
    QString lastModifiedDateText() const;

Q_SIGNALS:
    void changed();
    void saved();

private:
    void showRecord(const ProjectMeta& project);
    void onSaveAnswered(const std::optional<ProjectMeta>& record, const QString& failure);

    ProjectMeta m_project;
    PcbInputField m_title;
    PcbInputField m_description;
    ProjectPermissions m_permissions;
    bool m_loaded = false;
    bool m_saving = false;
    QString m_errorText;
    /// The context of the load under way; the next load drops it.
    std::unique_ptr<QObject> m_request;
};

} // namespace lumetra
