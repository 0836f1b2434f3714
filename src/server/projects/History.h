#pragma once

#include "server/projects/Membership.h"

/// A project's snippets. They are only ever appended, and their stamps rise strictly in that order.
namespace lumetra::server::History {

struct Entry {
    QString uuid;
    qint64 authorId = 0;
    QByteArray content;
    QString createdClient;
    QString undoPair;
    bool isInitial = false;
};

/// `project` must come from `Membership::lock`, or be new, in the transaction that is still open. The lock is what
/// makes the snippets visible in the order of their stamps, whichever process stores them.
SyncInfoV2 append(Connection& db, const Membership& project, const Entry& entry);

/// Gives a project without snippets those that `source` had when it was looked up.
void copy(Connection& db, const Membership& source, qint64 targetId);

/// The `SnippetRecord`s with stamps above `after` and up to `upTo`, as the JSON text of a list.
QByteArray read(Connection& db, const Membership& project, qint64 after, qint64 upTo);

} // namespace lumetra::server::History
