#pragma once

#include <QString>

#include <optional>

namespace lumetra {

/// A folder inside the persistent data folder. Every failure is logged.
struct DirectoryItem {
    /// Relative to the data folder.
    const char* path;

    QString getAbsolutePath() const;
    QString filePath(const QString& fileName) const { return getAbsolutePath() + '/' + fileName; }

    /// Makes the folder unless it exists.
    [[nodiscard]] bool create() const;
    /// Deletes the files directly in it.
    bool empty() const;
    /// Deletes the folder with everything in it.
    bool remove() const;

    /// Replaces a file of that name. A file that cannot be written whole is not left behind.
    [[nodiscard]] bool write(const QString& fileName, const QByteArray& content) const;
    std::optional<QByteArray> read(const QString& fileName) const;
};

} // namespace lumetra
