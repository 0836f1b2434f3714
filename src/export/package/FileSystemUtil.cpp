/*
 * Builds file names from project names that may hold any character, and finds an archive name not
 * yet taken.
 */
#include "export/package/FileSystemUtil.h"

#include "base/PcbDateTimeConverter.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace lumetra::FileSystemUtil {
namespace {

/// Leaves room for the rest of a file name within the usual 255 bytes.
constexpr qsizetype LONGEST_NAME_IN_BYTES = 200;

} // namespace

QString safeName(QString projectName) {
    // A UTF-16 unit needs at least one byte, so this first cut loses nothing that would fit and
    // keeps the loop short. For 200 letters of two bytes each, the loop then chops down to 100.
    projectName.truncate(LONGEST_NAME_IN_BYTES);
    while (projectName.toUtf8().size() > LONGEST_NAME_IN_BYTES ||
           (!projectName.isEmpty() && projectName.back().isHighSurrogate()))
        projectName.chop(1);
    static const QRegularExpression unsafe(R"([/\\:*?"<>|\x00-\x1f\x7f]|\.\.|^\.)");
    return projectName.replace(unsafe, "_");
}

QString getGerberExportZipFilenameUnique(const QString& projectName) {
    // A taken name moves the time on by a millisecond until one is free. A missing folder holds no
    // files, so the first name is taken.
    for (QDateTime time = QDateTime::currentDateTime();; time = time.addMSecs(1)) {
        QString name = "gbr_" + safeName(projectName) + '_' +
                       PcbDateTimeConverter::toString(time, C::DT_PATTERN_FOR_FILENAME) + ".zip";
        if (!QFileInfo::exists(DIR_EXPORTED_ZIP.filePath(name)))
            return name;
    }
}

} // namespace lumetra::FileSystemUtil
