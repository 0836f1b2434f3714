#include "server/storage/Schema.h"

#include "base/TextFormat.h"

namespace lumetra::server::Schema {

namespace {

/// Step n makes version n + 1. A released step never changes: append a new one. Statements end with ";".
///
/// Times are milliseconds since 1970 in UTC, flags are 0 or 1, and a "..._hash" is what `Secrets` makes of a secret.
constexpr std::array STEPS{
    R"(
    CREATE TABLE users (
        id {ID}, uuid TEXT NOT NULL UNIQUE, name TEXT NOT NULL, email TEXT NOT NULL, email_key TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL, image_uuid TEXT NOT NULL DEFAULT '',
        created BIGINT NOT NULL, modified BIGINT NOT NULL, last_sign_in BIGINT NOT NULL DEFAULT 0);

    CREATE TABLE further_credentials (
        id {ID}, user_id BIGINT NOT NULL REFERENCES users ON DELETE CASCADE, password_hash TEXT NOT NULL);
    CREATE INDEX further_credentials_of_user ON further_credentials (user_id);

    CREATE TABLE failed_sign_ins (
        email_hash TEXT NOT NULL, peer TEXT NOT NULL, failures BIGINT NOT NULL, last_failure BIGINT NOT NULL,
        PRIMARY KEY (email_hash, peer));

    CREATE TABLE sessions (
        id {ID}, token_hash TEXT NOT NULL UNIQUE, user_id BIGINT NOT NULL REFERENCES users ON DELETE CASCADE,
        created BIGINT NOT NULL, expires BIGINT NOT NULL, device {BLOB} NOT NULL);
    CREATE INDEX sessions_of_user ON sessions (user_id);
    CREATE INDEX sessions_by_expiry ON sessions (expires);

    CREATE TABLE mailed_links (
        token_hash TEXT PRIMARY KEY, purpose TEXT NOT NULL, user_id BIGINT REFERENCES users ON DELETE CASCADE,
        email TEXT NOT NULL, email_key TEXT NOT NULL, name TEXT NOT NULL, password_hash TEXT NOT NULL,
        expires BIGINT NOT NULL);
    CREATE INDEX mailed_links_of_address ON mailed_links (email_key);

    CREATE TABLE consents (
        state_hash TEXT PRIMARY KEY, redirect_uri TEXT NOT NULL, stage TEXT NOT NULL, sealed_answer {BLOB},
        expires BIGINT NOT NULL);

    CREATE TABLE projects (
        id {ID}, uuid TEXT NOT NULL UNIQUE, name TEXT NOT NULL, description TEXT NOT NULL,
        evolution_level BIGINT NOT NULL, created BIGINT NOT NULL, modified BIGINT NOT NULL,
        trashed BIGINT NOT NULL DEFAULT 0, cover_uuid TEXT NOT NULL DEFAULT '',
        snippet_count BIGINT NOT NULL DEFAULT 0, last_stamp BIGINT NOT NULL DEFAULT 0,
        last_snippet_uuid TEXT NOT NULL DEFAULT '', head_stamp BIGINT NOT NULL DEFAULT 0);

    CREATE TABLE members (
        id {ID}, project_id BIGINT NOT NULL REFERENCES projects ON DELETE CASCADE,
        user_id BIGINT NOT NULL REFERENCES users, access TEXT NOT NULL, created BIGINT NOT NULL,
        UNIQUE (project_id, user_id));
    CREATE INDEX members_of_user ON members (user_id);

    CREATE TABLE snippets (
        project_id BIGINT NOT NULL REFERENCES projects ON DELETE CASCADE, stamp BIGINT NOT NULL, uuid TEXT NOT NULL,
        author_id BIGINT NOT NULL REFERENCES users, created_client TEXT NOT NULL,
        created_client_millis BIGINT NOT NULL, undo_pair TEXT NOT NULL, is_initial BIGINT NOT NULL,
        size BIGINT NOT NULL, content {BLOB} NOT NULL,
        PRIMARY KEY (project_id, stamp), UNIQUE (project_id, uuid));

    CREATE TABLE page_snapshots (
        session_id BIGINT PRIMARY KEY REFERENCES sessions ON DELETE CASCADE, project_uuid TEXT NOT NULL,
        bounds TEXT NOT NULL);

    CREATE TABLE presence (
        session_id BIGINT PRIMARY KEY REFERENCES sessions ON DELETE CASCADE,
        project_id BIGINT NOT NULL REFERENCES projects ON DELETE CASCADE, instance_id TEXT NOT NULL,
        entered BIGINT NOT NULL, seen BIGINT NOT NULL, updates BIGINT NOT NULL, known_company TEXT NOT NULL);
    CREATE INDEX presence_in_project ON presence (project_id);

    CREATE TABLE images (
        id {ID}, uuid TEXT NOT NULL UNIQUE, project_id BIGINT REFERENCES projects ON DELETE CASCADE,
        user_id BIGINT REFERENCES users ON DELETE CASCADE, type TEXT NOT NULL, mime_type TEXT NOT NULL,
        created BIGINT NOT NULL, content {BLOB} NOT NULL);
    CREATE INDEX images_of_project ON images (project_id);
    CREATE INDEX images_of_user ON images (user_id);

    CREATE TABLE preferences (
        id {ID}, user_id BIGINT NOT NULL REFERENCES users ON DELETE CASCADE, type TEXT NOT NULL,
        project_uuid TEXT NOT NULL, created BIGINT NOT NULL, updated BIGINT NOT NULL, content {BLOB} NOT NULL,
        UNIQUE (project_uuid, user_id, type));

    CREATE TABLE files (
        id {ID}, uuid TEXT NOT NULL UNIQUE, user_id BIGINT NOT NULL REFERENCES users ON DELETE CASCADE,
        project_uuid TEXT NOT NULL, name TEXT NOT NULL, mime_type TEXT NOT NULL, state TEXT NOT NULL,
        is_preview BIGINT NOT NULL, created BIGINT NOT NULL, finished BIGINT NOT NULL DEFAULT 0,
        size BIGINT NOT NULL DEFAULT 0, downloads BIGINT NOT NULL DEFAULT 0, last_download BIGINT NOT NULL DEFAULT 0);
    CREATE INDEX files_of_user ON files (user_id);
    CREATE INDEX files_by_kind ON files (is_preview, created);

    CREATE TABLE file_contents (
        file_id BIGINT PRIMARY KEY REFERENCES files ON DELETE CASCADE, content {BLOB} NOT NULL);

    CREATE TABLE conversions (
        file_id BIGINT PRIMARY KEY REFERENCES files ON DELETE CASCADE, claimed BIGINT NOT NULL DEFAULT 0,
        arguments TEXT NOT NULL, drawing {BLOB} NOT NULL);

    CREATE TABLE analytics_events (
        id {ID}, fingerprint TEXT NOT NULL UNIQUE, received BIGINT NOT NULL, user_id BIGINT, content TEXT NOT NULL);
    CREATE INDEX analytics_events_by_age ON analytics_events (received);

    CREATE TABLE crash_reports (id {ID}, received BIGINT NOT NULL, user_id BIGINT, content TEXT NOT NULL);
    )",

    // The page information lists the stamp, uuid and size of every snippet of a download. Read from the table, that
    // reads every row with its text; read from this index, only the index.
    R"(
    CREATE INDEX snippets_for_pages ON snippets (project_id, stamp, uuid, size);
    )",

    // 1 once a picture's content is the server's own encoding of its pixels, -1 for one stored before that cannot be
    // read within the limits of pictures: it is kept, but not served.
    R"(
    ALTER TABLE images ADD COLUMN cleaned BIGINT NOT NULL DEFAULT 0;
    )",

    // A copy of a project is made in many transactions, and has no member until it is whole. Until then it is listed
    // here, with the time of its latest part, so that one whose maker has died is removed.
    R"(
    CREATE TABLE unfinished_copies (
        project_id BIGINT PRIMARY KEY REFERENCES projects ON DELETE CASCADE, touched BIGINT NOT NULL);
    )",

    // `email_confirmed` is 1 once the address is known to be its owner's: its mailed link was opened, Google vouched
    // for it, or a password was chosen through a link mailed to it. An account made before this counts as unconfirmed.
    //
    // Further credentials are now all salted alike for each user, so that a wrong password costs one hash for all of
    // them. Those from before, each salted apart, would cost one each: a device that has one signs in with Google once
    // more.
    R"(
    ALTER TABLE users ADD COLUMN email_confirmed BIGINT NOT NULL DEFAULT 0;
    DELETE FROM further_credentials;
    )",

    // The peer that announced each consent, so that each has only a few open. Those announced before count as one.
    R"(
    ALTER TABLE consents ADD COLUMN peer TEXT NOT NULL DEFAULT '';
    CREATE INDEX consents_of_peer ON consents (peer, expires);
    )",
};

} // namespace

void migrate(Connection& db) {
    Transaction transaction(db);
    if (db.isPostgres()) {
        db.runUnprepared("SET LOCAL client_min_messages = warning");
        db.runUnprepared("SELECT pg_advisory_xact_lock(hashtext('lumetra schema'))");
    }
    db.runUnprepared("CREATE TABLE IF NOT EXISTS schema_versions (version BIGINT PRIMARY KEY)");
    const qint64 current = db.selectOne("SELECT MAX(version) AS version FROM schema_versions")->integer("version");
    if (current > std::ssize(STEPS)) {
        throw DatabaseError(formatText("the database has version {0}, and this program knows only versions up to {1}",
                                       current, STEPS.size()));
    }
    for (qint64 step = current; step < std::ssize(STEPS); ++step) {
        for (const QByteArray& statement : QByteArray(STEPS[size_t(step)]).split(';')) {
            if (!statement.trimmed().isEmpty())
                db.runUnprepared(statement.constData());
        }
        db.change("INSERT INTO schema_versions (version) VALUES (?)", {step + 1});
    }
    transaction.commit();
}

} // namespace lumetra::server::Schema
