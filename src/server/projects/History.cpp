/*
 * Stores the snippets of a project as rows ordered by stamp and writes them out as JSON. append()
 * adds one and moves the project's end forward. copy() and discard() work through a history in
 * parts that endOfPart() measures, and recordCopy() then gives the target the end of the source.
 * readPage() builds the text for a range of stamps, and isCurrent() tells whether such a page
 * still holds. A range excludes its lower stamp and includes its upper one, so the last stamp of
 * one range is the start of the next.
 */
#include "server/projects/History.h"

#include "protocol/SnippetRecord.h"
#include "server/accounts/Users.h"

namespace lumetra::server::History {

namespace {

/// What the author's clock showed, without its zone, as the application counts it. It is only handed back.
qint64 wallClockMillis(const QString& dateText) {
    // The first 23 characters reach to the milliseconds, and the added Z makes Qt count them as
    // UTC: "1970-01-01 00:00:01.500" gives 1500. Text that does not parse gives 0.
    const QDateTime time = QDateTime::fromString(dateText.left(23).replace(' ', 'T') + 'Z', Qt::ISODateWithMs);
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

// The newest snippet becomes the head as well, so both stamps get the same value.
void recordEnd(Connection& db, qint64 projectId, const SyncInfoV2& history) {
    db.change(
        "UPDATE projects SET snippet_count = ?, last_stamp = ?, head_stamp = ?, last_snippet_uuid = ?, modified = ? "
        "WHERE id = ?",
        {history.commitCount, history.lastCommitMillis, history.lastCommitMillis, history.lastCommitId, now(),
         projectId});
}

SnippetRecord recordOf(const Row& row, qint64 headStamp) {
    const qint64 stamp = row.integer("stamp");
    SnippetRecord record{.created = dateText(stamp),
                         .createdClient = row.text("created_client"),
                         .createdMillis = stamp,
                         .createdClientMillis = row.integer("created_client_millis"),
                         .uuid = row.text("uuid"),
                         .head = stamp == headStamp,
                         .pushState = PushState::PUSHED,
                         .initialObject = row.integer("is_initial") != 0};
    // The counterpart is given by its uuid alone; its other fields are not looked up.
    if (const QString undone = row.text("undo_pair"); !undone.isEmpty())
        record.undoPair = std::make_shared<SnippetRecord>(SnippetRecord{.uuid = undone});
    return record;
}

/// Copied or removed at once: as much as SQLite's one writer takes in a few dozen milliseconds, and still a
/// single snippet of any size.
constexpr qint64 PART_BYTES = 1 << 20;
// Limits a part of many tiny snippets, which would take very long to reach the byte limit.
constexpr qint64 PART_ROWS = 2000;

/// The last stamp of the project's next part after `after`, read from the index that lists the sizes; none when
/// nothing is left up to `last`.
std::optional<qint64> endOfPart(Connection& db, qint64 projectId, qint64 after, qint64 last) {
    const auto rows = db.select("SELECT stamp, size FROM snippets WHERE project_id = ? AND stamp > ? AND stamp <= ? "
                                "ORDER BY stamp LIMIT ?",
                                {projectId, after, last, PART_ROWS});
    qint64 bytes = 0;
    for (const Row& row : rows) {
        // The snippet that reaches the limit still belongs to the part, so each part makes
        // progress. Sizes of 600000, 600000 and 10 end the first part at the second snippet, with
        // 1200000 bytes, and the third forms the next part.
        bytes += row.integer("size");
        if (bytes >= PART_BYTES)
            return row.integer("stamp");
    }
    return rows.empty() ? std::nullopt : std::optional(rows.back().integer("stamp"));
}

} // namespace

SyncInfoV2 append(Connection& db, const Membership& project, const Entry& entry) {
    // Stamps must rise strictly, as readers continue with "stamp > after" and would miss a second
    // snippet of the same stamp. If the last one is 1000 and the clock says 990, the new one gets
    // 1001. The project's history must be up to date, since both the stamp and the count follow
    // from it.
    SyncInfoV2 history{std::max(now(), project.history.lastCommitMillis + 1), entry.uuid,
                       project.history.commitCount + 1};
    db.change("INSERT INTO snippets (project_id, stamp, uuid, author_id, created_client, created_client_millis, "
              "undo_pair, is_initial, size, content) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {project.projectId, history.lastCommitMillis, entry.uuid, entry.authorId, entry.createdClient,
               wallClockMillis(entry.createdClient), entry.undoPair, entry.isInitial, entry.content.size(),
               entry.content});
    // No transaction is opened here, so the caller's must cover both the new row and the project's
    // new end.
    recordEnd(db, project.projectId, history);
    return history;
}

void copy(Connection& db, const Membership& source, qint64 targetId, const std::function<void()>& inEach) {
    qint64 after = 0;
    // The upper bound is the source's end as the caller read it. Snippets pushed during the
    // copying stay out, and the result fits the count that recordCopy() writes.
    while (const auto upTo = endOfPart(db, source.projectId, after, source.history.lastCommitMillis)) {
        // On the disk before the next part, or the next push of somebody else would wait for all of them.
        Transaction transaction(db);
        db.change("INSERT INTO snippets (project_id, stamp, uuid, author_id, created_client, created_client_millis, "
                  "undo_pair, is_initial, size, content) SELECT CAST(? AS BIGINT), stamp, uuid, author_id, "
                  "created_client, created_client_millis, undo_pair, is_initial, size, content FROM snippets "
                  "WHERE project_id = ? AND stamp > ? AND stamp <= ?",
                  {targetId, source.projectId, after, *upTo});
        // Runs inside the transaction of the part. If it throws, this part is not committed, but
        // the earlier ones already are.
        inEach();
        transaction.commit();
        after = *upTo;
    }
}

// copy() does not touch the target's project row itself. Pass the same membership to both, so that
// the recorded end is that of the copied rows.
void recordCopy(Connection& db, const Membership& source, qint64 targetId) {
    recordEnd(db, targetId, source.history);
}

// Starts from the beginning each time, so after an interruption it can be called again and removes
// what is left.
void discard(Connection& db, qint64 projectId) {
    qint64 after = 0;
    while (const auto upTo = endOfPart(db, projectId, after, std::numeric_limits<qint64>::max())) {
        db.change("DELETE FROM snippets WHERE project_id = ? AND stamp > ? AND stamp <= ?", {projectId, after, *upTo});
        after = *upTo;
    }
}

QByteArray read(Connection& db, const Membership& project, qint64 after, qint64 upTo) {
    return readPage(db, project.projectId, project.headStamp, after, upTo).text;
}

Page readPage(Connection& db, qint64 projectId, qint64 headStamp, qint64 after, qint64 upTo) {
    const auto rows =
        db.select("SELECT * FROM snippets WHERE project_id = ? AND stamp > ? AND stamp <= ? ORDER BY stamp",
                  {projectId, after, upTo});
    if (!rows.empty())
        db.awaitDurabilityOfReads();
    // Written as text: a tree would copy every snippet's text into it only to escape it once more and free it.
    qint64 textBytes = 0;
    for (const Row& row : rows)
        textBytes += row.bytes("content").size();
    std::string text;
    // An estimate that spares repeated growth: the contents, an eighth more for escaping, a
    // kilobyte a record and the two brackets. Eight snippets of 8000 bytes reserve 64000 + 8000 +
    // 8192 + 2 = 80194 bytes.
    text.reserve(size_t(textBytes + textBytes / 8 + 1024 * std::ssize(rows)) + 2);
    text += '[';
    Page page{.headStamp = headStamp};
    for (const Row& row : rows) {
        // The first snippet of an author creates a null entry, which is then filled from the
        // database; later ones reuse it. The page keeps the entries for isCurrent() to compare.
        json::value& author = page.authors[row.integer("author_id")];
        if (author.is_null())
            author = toJson(Users::get(db, row.integer("author_id")));
        json::value record = toJson(recordOf(row, headStamp));
        record.get_object()["user"] = author;
        // More than the opening bracket means that a record came before. Without rows the text is
        // "[]".
        if (text.size() > 1)
            text += ',';
        appendWithRawText(text, record.get_object(), "snippet", row.bytes("content"));
    }
    text += ']';
    page.text = QByteArray::fromStdString(text);
    return page;
}

// The text contains the head flag and the authors' records, so a moved head or a changed or
// missing user makes it outdated. The snippets themselves are not compared.
bool isCurrent(Connection& db, const Page& page, qint64 headStamp) {
    if (page.headStamp != headStamp)
        return false;
    return std::ranges::all_of(page.authors, [&](const auto& author) {
        const auto row = db.selectOne("SELECT * FROM users WHERE id = ?", {author.first});
        return row && toJson(Users::recordOf(*row)) == author.second;
    });
}

} // namespace lumetra::server::History
