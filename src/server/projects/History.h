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

/// Gives a project without snippets those that `source` had when it was looked up, a few megabytes in each
/// transaction of its own, so that other writers never wait long. Each transaction also runs `inEach`. Call it
/// outside a transaction, and `recordCopy` once the copy is whole.
void copy(Connection& db, const Membership& source, qint64 targetId, const std::function<void()>& inEach);
/// Within the transaction that makes the copy whole.
void recordCopy(Connection& db, const Membership& source, qint64 targetId);
/// Removes the project's snippets a few megabytes at a time, each in a transaction of its own, outside any other.
void discard(Connection& db, qint64 projectId);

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
