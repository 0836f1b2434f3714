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

/// Such a text with what it was written from besides its rows, which never change behind a stamp.
struct Page {
    QByteArray text;
    /// The project's head when it was written: it marks one of the records.
    qint64 headStamp = 0;
    /// The records of the authors, by user id, as they were written into it.
    std::map<qint64, json::value> authors;
};

Page readPage(Connection& db, qint64 projectId, qint64 headStamp, qint64 after, qint64 upTo);

/// Whether reading `page` now, with that head, would give the same text. Its authors may have changed meanwhile.
bool isCurrent(Connection& db, const Page& page, qint64 headStamp);

} // namespace lumetra::server::History
