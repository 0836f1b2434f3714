#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace lumetra {

struct ZipEntry {
    QString name;
    QByteArray content;
};

struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// ZIP archives in memory. Every function throws `ZipError` for a damaged archive or one that inflates beyond `limit`.
namespace ZipUtility {

inline constexpr qsizetype MAX_INFLATED_BYTES = qsizetype{32} * 1024 * 1024;

/// The first entry as UTF-8 text; nothing for an archive without entries.
std::optional<QString> extractFirstEntryToString(const QByteArray& data, qsizetype limit = MAX_INFLATED_BYTES);
std::vector<ZipEntry> extractAll(const QByteArray& data, qsizetype limit = MAX_INFLATED_BYTES);
QByteArray pack(const std::vector<ZipEntry>& entries);

} // namespace ZipUtility

} // namespace lumetra
