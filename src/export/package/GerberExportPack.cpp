/*
 * Collects the finished files of an export in memory and delivers them as one archive. deliver
 * writes them to the temporary folder with info.xml, reads them back into a zip, stores that in
 * the archive folder and uploads it if the project has a uuid. Each step runs only if the one
 * before succeeded, and the outcome reaches the caller through a single GerberExportResult. The
 * archive stays on the disk even when the upload fails.
 */
#include "export/package/GerberExportPack.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "base/ZipUtility.h"
#include "export/package/FileSystemUtil.h"
#include "export/package/GerberFileNameGenerator.h"
#include "export/package/GerberXmlHelper.h"
#include "sync/net/endpoints/FileEndpoints.h"

#include <QDir>

namespace lumetra {
namespace {

using FileSystemUtil::DIR_EXPORTED_TEMP;
using FileSystemUtil::DIR_EXPORTED_ZIP;
using Status = GerberExportResult::Status;

constexpr auto LOGTAG = "GerberExportPack";

} // namespace

QString GerberExportResult::notice() const {
    switch (status) {
    case Status::Uploaded:
        return uiText("export_upload_ok", QDir::toNativeSeparators(archivePath));
    case Status::KeptLocally:
        return uiText("export_kept_locally", archivePath);
    case Status::UploadFailed:
        return uiText("export_upload_failed");
    case Status::OutOfReach:
        return uiText("export_out_of_reach");
    case Status::NotWritten:
        break;
    }
    return uiText("export_not_written");
}

GerberExportPack::GerberExportPack(ProjectMeta project, ComplexityLevel level)
    : m_project(std::move(project)), m_level(level) {
    m_project.getNameNotNull();
}

// The name depends on the project, type and layer alone, so adding the same pair twice gives two
// files of one name, and the later overwrites the earlier on the disk.
void GerberExportPack::addFile(GerberExportFileType type, PCBLayer layer, QByteArray content) {
    m_exportFiles.push_back(
        {GerberFileNameGenerator::getFileName(m_project.name, type, layer), type, layer, std::move(content)});
}

void GerberExportPack::deliver(const GerberExporterConfigPackage& config, QObject* context,
                               const OnFinished& onFinished) const {
    const auto archive = generateFilesFromPack(config) ? compressFiles() : std::nullopt;
    // The archive is in memory by now, so the temporary files can go, after a failure as well. The
    // result is ignored because the next export empties the folder again before it writes.
    DIR_EXPORTED_TEMP.empty();

    const QString name = FileSystemUtil::getGerberExportZipFilenameUnique(m_project.name);
    // The order matters: without an archive the folder is not touched, and the folder must exist
    // before the file is written.
    if (!archive || !DIR_EXPORTED_ZIP.create() || !DIR_EXPORTED_ZIP.write(name, *archive))
        onFinished({Status::NotWritten});
    else if (m_project.uuid.isEmpty())
        onFinished({Status::KeptLocally, DIR_EXPORTED_ZIP.filePath(name)});
    else
        upload(*archive, DIR_EXPORTED_ZIP.filePath(name), context, onFinished);
}

bool GerberExportPack::generateFilesFromPack(const GerberExporterConfigPackage& config) const {
    const auto toFile = [](const GerberExportFile& file) {
        return DIR_EXPORTED_TEMP.write(file.fileName, file.content + '\n');
    };
    // The folder is emptied before the first write, so that nothing from an earlier export
    // remains, and a failure at any step skips the rest.
    const bool isWritten =
        DIR_EXPORTED_TEMP.create() && DIR_EXPORTED_TEMP.empty() &&
        DIR_EXPORTED_TEMP.write(GerberXmlHelper::FILE_NAME,
                                GerberXmlHelper::generateXml(m_project, m_level, config.layerList)) &&
        std::ranges::all_of(m_exportFiles, toFile);
    if (isWritten)
        PcbLog::d(LOGTAG, "All layers successfully exported to files!");
    return isWritten;
}

std::optional<QByteArray> GerberExportPack::compressFiles() const {
    // Names come first and contents are filled in below, so info.xml and the layer files share one
    // reading loop. A single unreadable file gives up the whole archive.
    std::vector<ZipEntry> entries{{GerberXmlHelper::FILE_NAME}};
    for (const GerberExportFile& file : m_exportFiles)
        entries.push_back({file.fileName});
    for (ZipEntry& entry : entries) {
        const auto content = DIR_EXPORTED_TEMP.read(entry.name);
        if (!content)
            return std::nullopt;
        entry.content = *content;
    }
    try {
        return ZipUtility::pack(entries);
    } catch (const ZipError& error) {
        PcbLog::e(LOGTAG, "The exported files could not be packed", error);
        return std::nullopt;
    }
}

void GerberExportPack::upload(const QByteArray& archive, const QString& archivePath, QObject* context,
                              const OnFinished& onFinished) const {
    // Both lambdas capture by copy, which also copies the callback and the path behind the
    // references. The upload may end after this call has returned and the pack is gone.
    const auto report = [=](Status status) { return [=](const auto&...) { onFinished({status, archivePath}); }; };
    // Base64 makes four characters of every three bytes, so an archive of 300 kB is sent as about
    // 400 kB of text.
    UploadFileNetworkDataSource::upload(m_project.uuid, QString::fromLatin1(archive.toBase64()),
                                        {context, report(Status::Uploaded), report(Status::UploadFailed)});
}

} // namespace lumetra
