/*
 * Loads one project's full record into the page, and saves the title and description as edited. A
 * load and a successful save of the project shown both end in `showRecord`, which fills the fields
 * and then loads the collaborators. `m_loaded` keeps the page closed to edits until a record has
 * arrived, and the uuid tells whether a save's answer still belongs to the project shown.
 */
#include "browser/settings/ProjectSettings.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/data/BrowserFeedback.h"
#include "browser/data/ProjectDetailRepository.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "ProjectSettings";
} // namespace

ProjectSettings::ProjectSettings()
    : m_title(NewPcbMinLengthValidator(1)), m_description(NewPcbMaxLengthValidator(64)) {}

void ProjectSettings::InitializeProjectSettingsPanel(const ProjectMeta& project) {
    m_project = project;
    m_loaded = false;
    m_title.reset();
    m_description.reset();
    m_permissions.startOver(project.uuid);
    LoadFullMeta();
}

void ProjectSettings::LoadFullMeta() {
    const auto onError = [this](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "Full project meta could not be loaded");
        m_errorText = ClientErrors::describe(code, text);
        Q_EMIT changed();
    };
    m_errorText.clear();
    // The old context goes, and with it the answer of a load for the project shown before.
    m_request = std::make_unique<QObject>();
    Q_EMIT changed();
    ProjectMetaNetworkDataSource::getSingle(
        m_project.uuid, {m_request.get(), [this](const ProjectMeta& project) { showRecord(project); }, onError});
}

void ProjectSettings::showRecord(const ProjectMeta& project) {
    m_project = project;
    m_loaded = true;
    m_title.reset(project.name);
    m_description.reset(project.description);
    Q_EMIT changed();
    m_permissions.LoadCollaborators();
}

void ProjectSettings::OnSaveChangesButtonClicked() {
    if (!isEditable() || m_saving || !m_title.IsValid() || !m_description.IsValid())
        return;
    m_saving = true;
    Q_EMIT changed();
    // The edits go into a copy, so after a refusal `m_project` is still the last record received.
    ProjectMeta edited = m_project;
    edited.name = m_title.text();
    edited.description = m_description.text();
    ProjectDetailRepository(this).pushProjectData(edited, std::bind_front(&ProjectSettings::onSaveAnswered, this));
}

void ProjectSettings::onSaveAnswered(const std::optional<ProjectMeta>& record, const QString& failure) {
    m_saving = false;
    Q_EMIT changed();
    if (!record)
        return BrowserFeedback::showFailure(uiText("project_not_saved"), failure);
    ToastManager::Instance().show(uiText("project_saved"));
    if (record->uuid == m_project.uuid) {
        // A load still under way could bring the record from before the save and overwrite this
        // one.
        m_request.reset();
        showRecord(*record);
    }
    // Sent for a successful save even when the page has moved on to another project.
    Q_EMIT saved();
}

QString ProjectSettings::createdDateText() const {
    return m_loaded ? BrowserFeedback::shortDateAndTime(m_project.getCreated()) : QString();
}

QString ProjectSettings::lastModifiedDateText() const {
    return m_loaded ? BrowserFeedback::shortDateAndTime(m_project.getLastModified()) : QString();
}

} // namespace lumetra
