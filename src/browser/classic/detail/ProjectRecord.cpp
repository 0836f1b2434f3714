/*
 * Keeps the project that a view shows and brings it up to date from the server. load() takes the
 * record at hand and starts requests for the collaborators and, where needed, the whole record;
 * their replies land in the same object and are announced by changed. The static fetch() and
 * save() work without an instance and report through a callback. Requests of an instance hang on
 * m_requests, whose replacement cuts off replies for the project before.
 */
#include "browser/classic/detail/ProjectRecord.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/projects/ProjectPanelHandler.h"
#include "browser/data/BrowserFeedback.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "ProjectRecord";
constexpr int MAX_OWNER_LENGTH = 26;
} // namespace

void ProjectRecord::load(const ProjectMeta& project) {
    m_project = project;
    // Cleared so that the last project's owner is not shown while the collaborators load, or after
    // that request fails.
    m_owner = {};
    // This must come before the two loads below, which pass the new object as their context.
    m_requests = std::make_unique<QObject>();
    m_sharedWith.onLoaded(m_project);
    loadCollaborators();
    loadFullMetaIfNeeded();
    Q_EMIT changed();
}

void ProjectRecord::update(const ProjectMeta& project) {
    // A record under another uuid is ignored, so it cannot replace the project on show.
    if (project.uuid != m_project.uuid)
        return;
    m_project = project;
    m_sharedWith.onLoaded(m_project);
    Q_EMIT changed();
}

void ProjectRecord::fetch(QObject* context, const QString& uuid, const OnSaved& onLoaded) {
    const auto onFailed = [onLoaded](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "error loading  full project meta [{0},{1}]", code, text);
        BrowserFeedback::showFailure(uiText("project_detail_error_loading_project_data_text"),
                                     ClientErrors::describe(code, text));
        onLoaded({});
    };
    ProjectMetaNetworkDataSource::getSingle(uuid, {context, onLoaded, onFailed});
}

void ProjectRecord::save(QObject* context, const ProjectMeta& project, const ProjectEdits& edits,
                         const OnSaved& onSaved, const QString& failure) {
    // Every outcome ends here, whether the fetch failed or the push was answered: a failure is
    // shown, the project list is reloaded in either case, and the caller hears last.
    const auto onAnswer = [onSaved, what = failure.isEmpty() ? uiText("project_not_saved") : failure](
                              const std::optional<ProjectMeta>& stored, const QString& why) {
        if (!stored)
            BrowserFeedback::showFailure(what, why);
        ProjectPanelHandler::reloadProjectList();
        if (onSaved)
            onSaved(stored);
    };
    const auto push = [context, edits, onAnswer](ProjectMeta whole) {
        // An edit without a value keeps what the record has, while an empty string is a value and
        // clears the field.
        whole.name = edits.name.value_or(whole.name);
        whole.description = edits.description.value_or(whole.description);
        ProjectDetailRepository(context).pushProjectData(whole, onAnswer);
    };
    if (!project.descriptionTruncated)
        return push(project);
    const auto onFailed = [onAnswer](qint64 code, const QString& text) {
        onAnswer({}, ClientErrors::describe(code, text));
    };
    // The edits are laid over the fetched record, so its whole description is sent back unless the
    // user changed it.
    ProjectMetaNetworkDataSource::getSingle(project.uuid, {context, push, onFailed});
}

void ProjectRecord::loadFullMetaIfNeeded() {
    // A whole description is not enough when there are images: with descriptionTruncated false and
    // imagesCount 2 the record is still fetched. Only with 0 images does it stay as given.
    m_loadingRecord = m_project.descriptionTruncated || m_project.imagesCount != 0;
    if (!m_loadingRecord)
        return;
    fetch(m_requests.get(), m_project.uuid, [this](const std::optional<ProjectMeta>& whole) {
        m_loadingRecord = false;
        // After a failure the record is updated with itself, which leaves it unchanged but still
        // emits changed, so that the view sees the end of loading.
        update(whole.value_or(m_project));
    });
}

void ProjectRecord::loadCollaborators() {
    const auto onLoaded = [this](const std::vector<ProjectCollaborator>& collaborators) {
        PcbLog::d(LOGTAG, "updating UI with {0} collaborators ", int(collaborators.size()));
        // Without an owner among the collaborators m_owner stays blank, as load() left it.
        if (const auto owner = ProjectDetailRepository::getOwner(collaborators))
            m_owner = owner->user;
        m_sharedWith.onCollaboratorsLoaded(collaborators);
        m_loadingCollaborators = false;
        Q_EMIT changed();
    };
    const auto onFailed = [this](qint64 code, const QString& text) {
        BrowserFeedback::showCollaboratorsFailure(code, text);
        m_loadingCollaborators = false;
        Q_EMIT changed();
    };
    // Not announced here; load() emits changed once both requests have set their flags.
    m_loadingCollaborators = true;
    ProjectCollaboratorNetworkDataSource::getList(m_project.uuid, {m_requests.get(), onLoaded, onFailed});
}

QString ProjectRecord::timeText(const QDateTime& time) const {
    return BrowserFeedback::shortDateAndTime(time, m_form == Form::Detail ? "   " : " ");
}

QString ProjectRecord::truncateField(const QString& text) const {
    // The four characters of the ending count towards the limit: a text of 30 is cut to 22 and
    // becomes 26 long, while one of exactly 26 stays whole.
    return m_form == Form::Info && text.size() > MAX_OWNER_LENGTH ? text.left(MAX_OWNER_LENGTH - 4) + " ..." : text;
}

} // namespace lumetra
