#pragma once

#include "protocol/ProjectCollaborator.h"
#include "protocol/ProjectMeta.h"
#include "sync/net/Callbacks.h"

namespace lumetra {

enum class RemoveCollabState { REMOVED, ERROR };

/// The changes that the screens of every design make to a project and its collaborators. It shows nothing.
class ProjectDetailRepository {
public:
    /// `failure` is a sentence for the user, and empty after a success.
    template <typename Result>
    using OnCompleted = std::function<void(const Result& result, const QString& failure)>;
    using OnCollaborator = OnCompleted<std::optional<ProjectCollaborator>>;

    /// No callback runs once `parent` has gone.
    explicit ProjectDetailRepository(QObject* parent) : m_parent(parent) {}

    /// A record without a uuid creates a project.
    void pushProjectData(const ProjectMeta& projectMeta,
                         const OnCompleted<std::optional<ProjectMeta>>& onCompleted) const;
    /// Moves a live project to the trash, and removes for good one whose record says that it is there already.
    void deleteProjectMeta(const ProjectMeta& projectMeta, const OnCompleted<DeletionState>& onCompleted) const;
    void restoreProjectMeta(const ProjectMeta& projectMeta, const OnCompleted<DeletionState>& onCompleted) const;

    /// Also changes the level of someone who is a collaborator already.
    void addCollaboratorToProject(const QString& projectUuid, const QString& email, AccessControll accessControll,
                                  const OnCollaborator& onCompleted) const;
    void addCollaboratorToProject(const QString& projectUuid, const PcbUser& user, AccessControll accessControll,
                                  const OnCollaborator& onCompleted) const {
        addCollaboratorToProject(projectUuid, user.email, accessControll, onCompleted);
    }
    void removeCollaboratorFromProject(const QString& projectUuid, const PcbUser& user,
                                       const OnCompleted<RemoveCollabState>& onCompleted) const;

    static std::optional<ProjectCollaborator> getOwner(const std::vector<ProjectCollaborator>& collaborators);
    static std::vector<ProjectCollaborator> getEverybodyExceptOwner(std::vector<ProjectCollaborator> collaborators);

private:
    QObject* m_parent;
};

} // namespace lumetra
