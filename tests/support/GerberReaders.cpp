#include "support/GerberReaders.h"

#include "support/Paths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace lumetra::test {
namespace {

constexpr int READER_TIMEOUT_MS = 120'000;

/// Everything the program printed, and a line for a failure that it did not print.
QString run(const QString& program, const QStringList& arguments, const QString& folder,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(READER_TIMEOUT_MS))
        return program + ": " + process.errorString() + '\n';
    QString output = QString::fromLocal8Bit(process.readAll());
    if (output.isEmpty() && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        return program + " ended with " + QString::number(process.exitCode()) + '\n';
    return output;
}

/// gerber-to-svg is installed by scripts/test into the build folder.
QString gerberToSvg(const QStringList& names, const QString& folder) {
    const QString modules = sourcePath("build/node-tools/node_modules");
    if (!QDir(modules + "/gerber-to-svg").exists())
        return "gerber-to-svg is not installed in " + modules + ": run scripts/test once\n";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NODE_PATH", modules);
    return run("node", QStringList{sourcePath("tests/support/readers/gerber-to-svg-warnings.js")} + names, folder,
               environment);
}

} // namespace

QString readerComplaints(const std::map<QString, QByteArray>& files) {
    const QTemporaryDir folder;
    QStringList names;
    QString complaints;
    for (const auto& [name, content] : files) {
        writeFile(folder.filePath(name), content);
        names << name;
        const QString gerbv = run("gerbv", {"--export=png", "--output=" + name + ".png", name}, folder.path());
        if (!gerbv.isEmpty())
            complaints += name + ": gerbv: " + gerbv;
    }
    return complaints + gerberToSvg(names, folder.path());
}

} // namespace lumetra::test
