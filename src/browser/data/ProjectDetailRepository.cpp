/*
 * Sends changes of projects and collaborators to the server and turns the outcome into a call of
 * `onCompleted` with a result and a failure text. The helpers at the top build the callbacks of a
 * request: failingWith makes the error half, with describe putting codes into sentences, while
 * reporting and reportingState add the success half. The repository remembers nothing about a
 * request, so calls don't depend on each other.
 */
#include "browser/data/ProjectDetailRepository.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "ProjectDetailRepository";

/// The server's own texts for these refusals are not meant for users.
QString describe(qint64 code, const QString& text) {
    using namespace PcbErrorConstants;
    if (code == V3_COLLABORATOR_USER_NOT_FOUND.code)
        return uiText("project_error_unknown_address");
    if (code == V3_COLLABORATOR_DENIED_SET_THIS_ACCESS.code)
        return uiText("project_error_owner_is_fixed");
    if (code == V3_COLLABORATOR_ACCESS_CONNECTION_NOT_FOUND.code)
        return uiText("project_error_not_a_collaborator");
    if (code == V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU.code)
        return uiText("project_error_gone");
    if (code == V3_NO_EDIT_ACCESS_TO_PROJECT.code || code == V3_ADMIN_ACCESS_NEEDED.code ||
        code == V3_COLLABORATOR_DENIED_MODIFY_COLLABORATORS.code)
        return uiText("project_error_not_allowed");
    // Codes without a case of their own above get the general text.
    return ClientErrors::describe(code, text);
}

// `failed` is the value that stands for failure in the caller's result type, such as nullopt or
// DeletionState::ERROR. It is delivered together with the sentence for the code.
template <typename Result>
OnResponseError failingWith(Result failed, const ProjectDetailRepository::OnCompleted<Result>& onCompleted) {
    // Captured by value, because the reply comes after this function has returned and the caller's
    // `onCompleted` may be gone by then.
    return [=](qint64 code, const QString& text) { onCompleted(failed, describe(code, text)); };
}

// For requests answered with a record: the caller gets either the record and an empty failure, or
// nullopt and a sentence.
template <typename Record>
Callbacks<Record> reporting(QObject* context,
                            const ProjectDetailRepository::OnCompleted<std::optional<Record>>& onCompleted) {
    return {context, [=](const Record& record) { onCompleted(record, {}); },
            failingWith(std::optional<Record>(), onCompleted)};
}

Callbacks<DeletionState> reportingState(QObject* context,
                                        const ProjectDetailRepository::OnCompleted<DeletionState>& onCompleted) {
    // A reply can arrive and still carry ERROR. It is given a text here, because callers such as
    // ProjectListModel ignore the state and take an empty failure for success.
    const auto onAnswer = [=](DeletionState state) {
        onCompleted(state, state == DeletionState::ERROR ? ClientErrors::UNREADABLE_REPLY.message : "");
    };
    return {context, onAnswer, failingWith(DeletionState::ERROR, onCompleted)};
}

bool isOwner(const ProjectCollaborator& collaborator) {
    return collaborator.getAccessControll() == AccessControll::OWNER;
}

} // namespace

void ProjectDetailRepository::pushProjectData(const ProjectMeta& projectMeta,
                                              const OnCompleted<std::optional<ProjectMeta>>& onCompleted) const {
    ProjectMetaNetworkDataSource::pushSingle(projectMeta, reporting<ProjectMeta>(m_parent, onCompleted));
}

void ProjectDetailRepository::deleteProjectMeta(const ProjectMeta& projectMeta,
                                                const OnCompleted<DeletionState>& onCompleted) const {
    PcbLog::d(LOGTAG, "deleteProjectMeta");
    const auto callbacks = reportingState(m_parent, onCompleted);
    // A record that is in the trash already needs no look at the server first: removing it for
    // good is what was asked.
    if (projectMeta.deleted)
        return ProjectMetaNetworkDataSource::deleteSingle(projectMeta, callbacks);

    // One request does both, so it would destroy a project that another device has trashed in the meantime.
    const auto trashIfLive = [callbacks](const ProjectMeta& current) {
        // Say the list shows a live project that a second device has just trashed. The record
        // fetched here then has `deleted` set, so the caller hears MOVED_TO_TRASH and no delete
        // request is sent.
        if (current.deleted)
            callbacks.succeed(DeletionState::MOVED_TO_TRASH);
        else
            ProjectMetaNetworkDataSource::deleteSingle(current, callbacks);
    };
    // The server's present record decides, not the caller's copy, and it is also the one passed on
    // to deleteSingle.
    ProjectMetaNetworkDataSource::getSingle(projectMeta.uuid, callbacks.after<ProjectMeta>(trashIfLive));
}

void ProjectDetailRepository::restoreProjectMeta(const ProjectMeta& projectMeta,
                                                 const OnCompleted<DeletionState>& onCompleted) const {
    PcbLog::d(LOGTAG, "restoreProjectMeta");
    ProjectMetaNetworkDataSource::restoreSingle(projectMeta, reportingState(m_parent, onCompleted));
}

void ProjectDetailRepository::addCollaboratorToProject(const QString& projectUuid, const QString& email,
                                                       AccessControll accessControll,
                                                       const OnCollaborator& onCompleted) const {
    PcbLog::d(LOGTAG, "addCollaboratorToProject");
    // Only emptiness is checked here; whether the address belongs to a user is for the server to
    // say. On this path `onCompleted` runs before the method returns, so a caller must have its
    // own state ready before the call.
    if (projectUuid.isEmpty() || email.isEmpty()) {
        PcbLog::d(LOGTAG, "addCollaboratorToProject -> invalid input parameters exiting...");
        return onCompleted(std::nullopt, uiText("validation_text_email"));
    }
    ProjectCollaboratorNetworkDataSource::addCollaborator(projectUuid, email, accessControll,
                                                          reporting<ProjectCollaborator>(m_parent, onCompleted));
}

void ProjectDetailRepository::removeCollaboratorFromProject(const QString& projectUuid, const PcbUser& user,
                                                            const OnCompleted<RemoveCollabState>& onCompleted) const {
    PcbLog::d(LOGTAG, "removeCollaboratorFromProject");
    // As in addCollaboratorToProject, missing input is answered at once and without a request.
    if (projectUuid.isEmpty() || user.email.isEmpty()) {
        PcbLog::d(LOGTAG, "removeCollaboratorFromProject -> invalid input parameters exiting...");
        return onCompleted(RemoveCollabState::ERROR, uiText("project_error_not_a_collaborator"));
    }
    // Wraps the caller's callback so that each outcome of the request is logged first. Success is
    // told by the empty failure text, not by the state.
    const OnCompleted<RemoveCollabState> logged = [=](RemoveCollabState state, const QString& failure) {
        PcbLog::d(LOGTAG, "removeCollaboratorFromProject -> {0}", QString(failure.isEmpty() ? "SUCCESS" : "ERROR"));
        onCompleted(state, failure);
    };
    const OnResponseError failed = failingWith(RemoveCollabState::ERROR, logged);
    // The user is gone, which is what was asked: a repeat after a lost reply, or someone else was quicker. One who left
    // the project is told on the repeat that it is not theirs.
    const bool leaves = LoginDataHolder::Instance().pcbUser() == user;
    // `leaves` is worked out when the request starts, so a change of the signed-in user before the
    // reply doesn't alter how the reply is read.
    const auto onError = [logged, failed, leaves](qint64 code, const QString& text) {
        using namespace PcbErrorConstants;
        // The first code counts as success for anyone. The second does so only for users who
        // remove themselves; when somebody else is being removed it means that the project can't
        // be reached, and stays an error.
        if (code == V3_COLLABORATOR_ACCESS_CONNECTION_NOT_FOUND.code ||
            (leaves && code == V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU.code))
            logged(RemoveCollabState::REMOVED, {});
        else
            failed(code, text);
    };
    ProjectCollaboratorNetworkDataSource::removeCollaborator(
        projectUuid, user.email, {m_parent, [logged] { logged(RemoveCollabState::REMOVED, {}); }, onError});
}

std::optional<ProjectCollaborator>
ProjectDetailRepository::getOwner(const std::vector<ProjectCollaborator>& collaborators) {
    // Gives nullopt if nobody in the list is the owner, as with an empty list. The entry found is
    // copied, so the result may outlive the list.
    const auto owner = std::ranges::find_if(collaborators, isOwner);
    return owner == collaborators.end() ? std::nullopt : std::optional(*owner);
}

std::vector<ProjectCollaborator>
ProjectDetailRepository::getEverybodyExceptOwner(std::vector<ProjectCollaborator> collaborators) {
    // Works on the method's own copy, so the caller's list stays whole. The others keep their
    // order.
    std::erase_if(collaborators, isOwner);
    return collaborators;
}

} // namespace lumetra
