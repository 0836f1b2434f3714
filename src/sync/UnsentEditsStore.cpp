/*
 * Keeps unsent and refused edits as JSON files, in one folder for each account. `write` and
 * `keepRefused` turn a whole list into text and replace the file in one step; `read`, `count` and
 * `refused` go through `parseFile`, which gives the full list or throws a `FileProblem`. `read`
 * and `refused` then move the damaged file aside, while `count` leaves it in place. There is no
 * state in memory besides the root folder, so each call works from what the disk holds.
 */
#include "sync/UnsentEditsStore.h"

#include "base/Json.h"
#include "base/MD5Hash.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "protocol/RecordJson.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace lumetra {

namespace {

constexpr auto LOGTAG = "UnsentEditsStore";
// `parseFile` turns down any other number, so raising it makes files already on disk count as
// damaged unless the old form is still read.
constexpr int FORMAT = 1;
constexpr auto QUEUED = ".json";
// Also ends in `QUEUED`, which is why `queuedFiles` has to filter these names out.
constexpr auto REFUSED = ".refused.json";
constexpr auto NEW_SUFFIX = ".new";

// A rename or removal changes the folder, not the file, so it lasts through a power cut only once
// the folder itself is synced.
bool syncFolder(const QString& folder) {
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

/// The file holds either what it held before or all of `bytes`, also after a power cut.
bool writeAtomically(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // Lies in the same folder, as a rename can replace a file in one step only within one file
    // system. A leftover `abc.json.new` does not match `*.json` and is not read as a queue.
    const QString temporary = path + NEW_SUFFIX;
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The order matters: `flush` hands Qt's buffer to the system, and only then can `fsync` bring
    // all of it to the disk.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    // `std::rename` replaces an existing target here, which `QFile::rename` would refuse to do.
    if (!written || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return syncFolder(folder);
}

// A file that is already missing counts as success, so writing an empty list twice is no error.
bool removeDurably(const QString& path) {
    if (!QFile::exists(path))
        return true;
    if (!QFile::remove(path))
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    // Synced before the folder may go, since it could not be opened afterwards.
    const bool synced = syncFolder(folder);
    // Only succeeds once the folder is empty.
    QDir().rmdir(folder);
    return synced;
}

// Only the record part of the snippet is written. `parseFile` sets the origin and push state anew,
// and the project stands once for the whole file.
json::object toJson(const StoredEdit& edit) {
    return {{"record", lumetra::toJson(static_cast<const SnippetRecord&>(*edit.snippet))},
            {"uuidRenewed", edit.uuidRenewed}};
}

QByteArray fileText(const QString& projectUuid, const std::vector<StoredEdit>& edits) {
    json::array list;
    for (const StoredEdit& edit : edits)
        list.push_back(toJson(edit));
    return JsonUtil::serialize(
        json::object{{"format", FORMAT}, {"project", toJsonString(projectUuid)}, {"edits", std::move(list)}});
}

// Thrown by `parseFile` and caught by each of its callers in this file, so it does not leave the
// store.
struct FileProblem {
    QString what;
};

/// The whole file, or a problem: an edit that cannot be read may hide where the next one starts.
std::vector<StoredEdit> parseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileProblem{file.errorString()};
    // Asks for one byte above the limit: a file of exactly 67108864 bytes passes, and a longer one
    // is noticed without loading the rest.
    const QByteArray bytes = file.read(UnsentEditsStore::MAX_FILE_BYTES + 1);
    if (bytes.size() > UnsentEditsStore::MAX_FILE_BYTES)
        throw FileProblem{"it is larger than any such file may be"};
    const std::optional<json::value> document = JsonUtil::parse(bytes);
    const json::object* root = document ? document->if_object() : nullptr;
    const json::value* format = root ? root->if_contains("format") : nullptr;
    if (!format || !format->is_int64() || format->as_int64() != FORMAT)
        throw FileProblem{"it is not a list of edits in a known form"};
    // An edit of a project without a uuid is kept too, under the name that `fileOf` gives it; the server decides.
    const std::optional<QString> projectUuid = JsonUtil::getStringValue(*root, "project");
    const json::value* list = root->if_contains("edits");
    if (!projectUuid || !list || !list->is_array())
        throw FileProblem{"it names no project"};

    std::vector<StoredEdit> edits;
    for (const json::value& entry : list->as_array()) {
        const json::object* fields = entry.if_object();
        const json::value* record = fields ? fields->if_contains("record") : nullptr;
        std::optional<SnippetRecord> read = record ? fromJson<SnippetRecord>(*record) : std::nullopt;
        const json::value* renewed = fields ? fields->if_contains("uuidRenewed") : nullptr;
        // One bad entry gives up the whole file. The number in the message counts from one: after
        // two good edits it names edit 3.
        if (!read || read->uuid.isEmpty() || !renewed || !renewed->is_bool())
            throw FileProblem{formatText("edit {0} cannot be read", edits.size() + 1)};
        auto snippet = std::make_shared<Snippet>(std::move(*read));
        // Whatever file it comes from, a refused one included, the edit starts as a local one that
        // waits to be pushed.
        snippet->origin = SnippetOrigin::LOCAL;
        snippet->pushState = PushState::PUSH_WAITING;
        edits.push_back({std::move(snippet), *projectUuid, renewed->as_bool()});
    }
    return edits;
}

/// Keeps the file as it is under a name that is never read again.
QString putAside(const QString& path) {
    // Gives `abc.json.damaged`, then `abc.json.damaged-2` and so on. None of these ends in
    // `.json`, so `queuedFiles` passes them over, and earlier damaged files are kept.
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = formatText("{0}.damaged-{1}", path, number);
    if (!QFile::rename(path, aside))
        return path;
    syncFolder(QFileInfo(path).absolutePath());
    return aside;
}

} // namespace

UnsentEditsStore::UnsentEditsStore(QString folder) : m_folder(std::move(folder)) {}

QString UnsentEditsStore::folderOf(const QString& account) const {
    // Lower case first, so that spellings of an account that differ only in case share a folder.
    // The hash keeps the account's text out of the path.
    return m_folder + "/" + MD5Hash::CreateMD5(account.toLower());
}

/// The project's uuid names the file when it is a plain one; anything else is hashed, so no text makes a path.
QString UnsentEditsStore::fileOf(const QString& account, const QString& projectUuid, const char* suffix) const {
    // Anchored to the whole text: a "$" alone would also pass a uuid that ends in a line break.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]{1,100}"));
    // A plain uuid has no dot, so no project can get a queue file that looks like a
    // `.refused.json` one.
    const QString name = plain.match(projectUuid).hasMatch() ? projectUuid : "p-" + MD5Hash::CreateMD5(projectUuid);
    return folderOf(account) + "/" + name + suffix;
}

bool UnsentEditsStore::write(const QString& account, const QString& projectUuid,
                             const std::vector<StoredEdit>& edits) const {
    const QString path = fileOf(account, projectUuid, QUEUED);
    const bool done = edits.empty() ? removeDurably(path) : writeAtomically(path, fileText(projectUuid, edits));
    if (!done)
        PcbLog::w(LOGTAG, "could not write {0}", path);
    return done;
}

bool UnsentEditsStore::keepRefused(const QString& account, const StoredEdit& edit) const {
    // The file cannot be appended to, so the earlier refused edits are read back and written again
    // with the new one at the end.
    std::vector<StoredEdit> kept = refused(account, edit.projectUuid);
    kept.push_back(edit);
    const QString path = fileOf(account, edit.projectUuid, REFUSED);
    const bool done = writeAtomically(path, fileText(edit.projectUuid, kept));
    if (!done)
        PcbLog::w(LOGTAG, "could not write {0}", path);
    return done;
}

std::vector<StoredEdit> UnsentEditsStore::refused(const QString& account, const QString& projectUuid) const {
    const QString path = fileOf(account, projectUuid, REFUSED);
    // Having no refused edits is the normal case and must not be treated as a damaged file.
    if (!QFile::exists(path))
        return {};
    try {
        return parseFile(path);
    } catch (const FileProblem& problem) {
        PcbLog::w(LOGTAG, "{0} put aside: {1}", putAside(path), problem.what);
        return {};
    }
}

QStringList UnsentEditsStore::queuedFiles(const QString& account) const {
    const QDir folder(folderOf(account));
    QStringList paths;
    // Sorted by name, so the projects come in the same order on each read, whatever order the disk
    // lists them in.
    for (const QString& name : folder.entryList({QString("*") + QUEUED}, QDir::Files, QDir::Name)) {
        if (!name.endsWith(REFUSED))
            paths << folder.filePath(name);
    }
    return paths;
}

int UnsentEditsStore::count(const QString& account) const {
    int edits = 0;
    for (const QString& path : queuedFiles(account)) {
        try {
            // `parseFile` throws before anything is added, so a damaged file counts as zero edits,
            // just as it gives none in `read`.
            edits += int(parseFile(path).size());
        } catch (const FileProblem&) {
            // Told when it is read.
        }
    }
    return edits;
}

UnsentEditsStore::Contents UnsentEditsStore::read(const QString& account) const {
    Contents contents;
    for (const QString& path : queuedFiles(account)) {
        try {
            // Edits are moved over only after the whole file was parsed. A damaged file therefore
            // adds a problem but no edits, and the loop goes on with the other projects.
            std::ranges::move(parseFile(path), std::back_inserter(contents.edits));
        } catch (const FileProblem& problem) {
            const QString aside = putAside(path);
            PcbLog::w(LOGTAG, "{0} put aside: {1}", aside, problem.what);
            contents.problems << uiText("sync_unsent_file_damaged", QDir::toNativeSeparators(aside), problem.what);
        }
    }
    return contents;
}

} // namespace lumetra
