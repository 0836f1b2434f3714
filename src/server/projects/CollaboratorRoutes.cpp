/*
 * Answers the requests that list, add and remove the members of a project, and the one that lists
 * the people a user shares projects with. Each project request first gets a Membership with the
 * right it needs. Adding and removing then check and write within one transaction, and an
 * exception thrown before commit() leaves the change uncommitted. The owner's own entry can be
 * neither changed nor removed here.
 */
#include "server/accounts/Users.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/projects/Membership.h"

namespace lumetra::server {

namespace {

HttpResponse getCollaborators(Call& call) {
    return reply(toJson(Membership::require(call, call.text("uuid"), Right::Read).collaborators(call.db)));
}

// Both addresses go through Users::keyOf(), so they are compared in the same form. The result is
// empty when no member of the project has the address.
std::optional<ProjectCollaborator> findByEmail(Call& call, const Membership& project) {
    const QString wanted = Users::keyOf(call.text("email"));
    for (const ProjectCollaborator& collaborator : project.collaborators(call.db)) {
        if (Users::keyOf(collaborator.user.email) == wanted)
            return collaborator;
    }
    return std::nullopt;
}

void refuseForOwner(const std::optional<ProjectCollaborator>& collaborator) {
    if (collaborator && collaborator->getAccessControll() == AccessControll::OWNER)
        throw Refusal(Errors::V3_COLLABORATOR_DENIED_SET_THIS_ACCESS, "The owner's access cannot be changed.");
}

HttpResponse addCollaborator(Call& call) {
    Transaction transaction(call.db);
    const Membership project = Membership::lock(call, call.text("projectUuid"), Right::Administer);
    const auto access = call.enumeration<AccessControll>("accessControll");
    // Ownership cannot be handed out this way, and taking access away is left to
    // removeCollaborator().
    if (access == AccessControll::OWNER || access == AccessControll::NO_ACCESS)
        throw Refusal(Errors::V3_COLLABORATOR_DENIED_SET_THIS_ACCESS);
    const auto user = Users::findByEmail(call.db, call.text("email"));
    if (!user)
        throw Refusal(Errors::V3_COLLABORATOR_USER_NOT_FOUND);
    // This must come before the INSERT, whose conflict clause would otherwise overwrite the
    // owner's access.
    refuseForOwner(findByEmail(call, project));

    // Adding a member again changes the access in the existing row, which keeps its first creation
    // time.
    call.db.change("INSERT INTO members (project_id, user_id, access, created) VALUES (?, ?, ?, ?) "
                   "ON CONFLICT (project_id, user_id) DO UPDATE SET access = excluded.access",
                   {project.projectId, user->id, PcbEnumParser::nameOf(access), now()});
    const ProjectCollaborator added = findByEmail(call, project).value();
    transaction.commit();
    return reply(toJson(added));
}

HttpResponse removeCollaborator(Call& call) {
    Transaction transaction(call.db);
    // Read is enough at this point because members may remove themselves. Removing somebody else
    // needs Administer, which is checked below.
    const Membership project = Membership::lock(call, call.text("projectUuid"), Right::Read);
    const auto leaver = findByEmail(call, project);
    const bool isCaller = leaver && leaver->user.id == call.userId();
    // Checked before the missing member is reported, so that a caller without the right gets the
    // same refusal whether or not the address belongs to a member.
    if (!isCaller && !project.has(Right::Administer))
        throw Refusal(Errors::V3_COLLABORATOR_DENIED_MODIFY_COLLABORATORS);
    if (!leaver)
        throw Refusal(Errors::V3_COLLABORATOR_ACCESS_CONNECTION_NOT_FOUND);
    refuseForOwner(leaver);
    project.requireChangeable();

    call.db.change("DELETE FROM members WHERE id = ?", {leaver->id});
    transaction.commit();
    // Callers who removed themselves get an empty list, as they are no longer members; others get
    // the members that remain.
    return reply(isCaller ? json::array() : toJson(project.collaborators(call.db)));
}

HttpResponse getRelatedUsers(Call& call) {
    std::vector<AssociatedUserDto> related;
    // The join finds the other members of the caller's projects. IN yields each user once, however
    // many projects they share with the caller.
    for (const Row& row : call.db.select("SELECT * FROM users WHERE id IN (SELECT other.user_id FROM members own "
                                         "JOIN members other ON other.project_id = own.project_id "
                                         "WHERE own.user_id = ? AND other.user_id <> own.user_id) ORDER BY email_key",
                                         {call.userId()})) {
        const PcbUser user = Users::recordOf(row);
        related.push_back({user.id, user.name, user.email, true, user.uuid, user.imageUuid});
    }
    return reply(toJson(related));
}

} // namespace

void addCollaboratorRoutes(Router& router) {
    router.get(ApiPaths::GET_COLLABORATORS, getCollaborators);
    router.post(ApiPaths::ADD_COLLABORATOR, addCollaborator);
    router.post(ApiPaths::REMOVE_COLLABORATOR, removeCollaborator);
    router.get(ApiPaths::GET_RELATED_USERS, getRelatedUsers);
}

} // namespace lumetra::server
