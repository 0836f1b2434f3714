#pragma once

#include "protocol/AccessControll.h"
#include "protocol/ProjectCollaborator.h"
#include "protocol/SyncRecords.h"
#include "server/api/Call.h"

namespace lumetra::server {

/// Each includes those before it.
enum class Right { Read, Edit, Administer, Own };

/// The caller's place in a project, with the state of the project's history at that moment. Every endpoint that touches
/// a project starts by getting one.
struct Membership {
    qint64 projectId = 0;
    QString projectUuid;
    QString projectName;
    AccessControll access = AccessControll::NO_ACCESS;
    bool isTrashed = false;
    SyncInfoV2 history;
    qint64 headStamp = 0;

    static std::optional<Membership> find(Call& call, const QString& projectUuid);
    /// Throws the fitting `Refusal` when the caller lacks the right. A stranger's is that of an unknown project. A
    /// trashed project grants no right to edit or administer it: whatever it took would be lost with it.
    static Membership require(Call& call, const QString& projectUuid, Right right);
    /// The same inside a transaction, until whose end nobody else can change the project.
    static Membership lock(Call& call, const QString& projectUuid, Right right);

    bool has(Right right) const;
    /// Throws the refusal of `require` when the caller lacks the right, whatever the state of the project.
    void requireAccess(Right right) const;
    /// Throws while the project is in the trash; only its owner's deleting and restoring go on.
    void requireChangeable() const;

    /// The owner first, the others in the order in which they joined.
    std::vector<ProjectCollaborator> collaborators(Connection& db) const;
};

} // namespace lumetra::server
