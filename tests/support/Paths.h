#pragma once

#include <QString>

#include <map>

namespace lumetra::test {

/// A path inside the source tree.
QString sourcePath(const QString& relative);
/// A program of this build, such as "lumetra-server".
QString programPath(const QString& name);

/// Throw `std::runtime_error` on failure. Writing makes the missing folders.
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

/// The inputs kept under fuzz/regressions/<target>, each of which once broke that fuzz target, by file name.
std::map<QString, QByteArray> fuzzRegressions(const QString& target);

} // namespace lumetra::test
