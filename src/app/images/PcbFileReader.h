#pragma once

#include <QString>

#include <optional>

/// Files for uploads. `SystemServices::pickImage` lets the user choose one.
namespace lumetra::PcbFileReader {

/// Nothing when the path is not a file that can be read.
std::optional<QByteArray> getBytes(const QString& path);
std::optional<QString> getB64String(const QString& path);
/// Nothing for no bytes.
std::optional<QString> getB64String(const QByteArray& bytes);

} // namespace lumetra::PcbFileReader
