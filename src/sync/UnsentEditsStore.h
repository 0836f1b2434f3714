#pragma once

#include "sync/Snippet.h"

#include <QStringList>

#include <vector>

namespace lumetra {

/// One edit of the push queue as it is kept on disk.
struct StoredEdit {
    SnippetPtr snippet;
    QString projectUuid;
    bool uuidRenewed = false;
};

/// The edits that have not reached the server, on disk: one file for each account and project under `folder`, written
/// anew whenever the queue changes, so that a crash, a killed process or a power cut loses none. Each write goes to a
/// fresh file that is synced and then renamed over the old one, so a file is always either the old or the new list.
/// Edits that the server has refused for good go to a file of their own beside it and are never sent again.
class UnsentEditsStore {
public:
    /// Larger files are not read: nobody makes that much in edits that cannot be sent.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;

    explicit UnsentEditsStore(QString folder);

    /// Replaces what is kept of this project with `edits`, in their order; none removes the file. False when the disk
    /// refused, and then the file is as it was.
    bool write(const QString& account, const QString& projectUuid, const std::vector<StoredEdit>& edits) const;
    /// Adds the edit to the project's refused edits.
    bool keepRefused(const QString& account, const StoredEdit& edit) const;

    struct Contents {
        /// Each project's edits in their order.
        std::vector<StoredEdit> edits;
        /// A sentence for each file that could not be read. Such a file is moved aside, kept as it is, and read no
        /// more.
        QStringList problems;
    };
    Contents read(const QString& account) const;
    /// How many edits `read` would give, counted without putting any file aside.
    int count(const QString& account) const;
    /// What `keepRefused` has kept of that project.
    std::vector<StoredEdit> refused(const QString& account, const QString& projectUuid) const;

    /// The account's folder; it exists only while something is kept.
    QString folderOf(const QString& account) const;

private:
    QStringList queuedFiles(const QString& account) const;
    QString fileOf(const QString& account, const QString& projectUuid, const char* suffix) const;

    QString m_folder;
};

} // namespace lumetra
