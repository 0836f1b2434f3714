/*
 * Finds, reads and writes the files that tests need, and turns a failure to open or write one into
 * an exception.
 */
#include "support/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumetra::test {

QString sourcePath(const QString& relative) {
    return LUMETRA_SOURCE_DIR "/" + relative;
}

QString programPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too, since the byte count must match.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::map<QString, QByteArray> fuzzRegressions(const QString& target) {
    std::map<QString, QByteArray> inputs;
    for (const QFileInfo& file : QDir(sourcePath("fuzz/regressions/" + target)).entryInfoList(QDir::Files))
        inputs.emplace(file.fileName(), readFile(file.filePath()));
    // A missing or misspelt folder also lists nothing, and a test that loops over an empty map
    // would pass without checking a single input.
    if (inputs.empty())
        throw std::runtime_error("no inputs kept for " + target.toStdString());
    return inputs;
}

} // namespace lumetra::test
