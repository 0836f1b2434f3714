/*
 * Carries out file operations in one folder below the data folder, resolving the absolute path
 * afresh on each call. Failures come back as false or an empty optional after a log entry, so
 * callers can chain the calls and stop at the first that fails.
 */
#include "export/package/DirectoryItem.h"

#include "base/PcbLog.h"
#include "platform/Configuration.h"

#include <QDir>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "DirectoryItem";

} // namespace

QString DirectoryItem::getAbsolutePath() const {
    return Configuration::Instance().dataPath(path);
}

bool DirectoryItem::create() const {
    if (QDir().mkpath(getAbsolutePath()))
        return true;
    PcbLog::e(LOGTAG, "Directory [" + getAbsolutePath() + "] could not be created, return", qt_error_string());
    return false;
}

bool DirectoryItem::empty() const {
    QDir folder(getAbsolutePath());
    bool isEmpty = true;
    // Subfolders stay. A missing folder lists no files and so counts as emptied.
    for (const QString& fileName : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        isEmpty = folder.remove(fileName) && isEmpty;
    if (!isEmpty)
        PcbLog::w(LOGTAG, "Directory [{0}] could not be emptied", getAbsolutePath());
    return isEmpty;
}

bool DirectoryItem::remove() const {
    if (QDir(getAbsolutePath()).removeRecursively())
        return true;
    PcbLog::e(LOGTAG, "Directory [" + getAbsolutePath() + "] could not be deleted, return", qt_error_string());
    return false;
}

bool DirectoryItem::write(const QString& fileName, const QByteArray& content) const {
    QFile file(filePath(fileName));
    // QFile buffers its writes, so a full disk may show only at the flush.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush())
        return true;
    PcbLog::w(LOGTAG, "Error while writing into file: {0}", file.errorString());
    file.remove();
    return false;
}

std::optional<QByteArray> DirectoryItem::read(const QString& fileName) const {
    QFile file(filePath(fileName));
    if (file.open(QIODevice::ReadOnly)) {
        // readAll cannot report a failure itself, hence the check of the error state. An empty
        // file is a success with empty content, unlike nullopt.
        if (QByteArray content = file.readAll(); file.error() == QFile::NoError)
            return content;
    }
    PcbLog::w(LOGTAG, "Error while reading from file: {0}", file.errorString());
    return std::nullopt;
}

} // namespace lumetra
