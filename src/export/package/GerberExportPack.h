#pragma once

#include "export/gerber/GerberExporterConfigPackage.h"
#include "export/package/GerberExportFile.h"
#include "model/layers/ComplexityLevel.h"
#include "protocol/ProjectMeta.h"

class QObject;

namespace lumetra {

struct GerberExportResult {
    /// `KeptLocally` is the success of an export without a project on the server. `OutOfReach`: an element lies
    /// farther from the origin than the files' coordinates reach, and nothing was written.
    enum class Status { Uploaded, KeptLocally, UploadFailed, NotWritten, OutOfReach };

    Status status;
    /// Empty when nothing was written.
    QString archivePath;

    /// What the user is to be told.
    QString notice() const;
};

/// The files of one export on their way to the server: named, written, zipped and uploaded.
class GerberExportPack {
public:
    using OnFinished = std::function<void(const GerberExportResult&)>;

    /// Without an open project, give an empty record.
    GerberExportPack(ProjectMeta project, ComplexityLevel level);

    void addFile(GerberExportFileType type, PCBLayer layer, QByteArray content);
    const std::vector<GerberExportFile>& exportFiles() const { return m_exportFiles; }

    /// Writes, zips and uploads, and stops at the first failure. `onFinished` runs once, before this returns or, as
    /// long as `context` lives, after the upload. The pack need not outlive the call.
    void deliver(const GerberExporterConfigPackage& config, QObject* context, const OnFinished& onFinished) const;

    /// The first step of `deliver`: empties the temporary folder and writes info.xml and the files into it.
    [[nodiscard]] bool generateFilesFromPack(const GerberExporterConfigPackage& config) const;

private:
    /// The archive of the written files.
    std::optional<QByteArray> compressFiles() const;
    void upload(const QByteArray& archive, const QString& archivePath, QObject* context,
                const OnFinished& onFinished) const;

    ProjectMeta m_project;
    ComplexityLevel m_level;
    std::vector<GerberExportFile> m_exportFiles;
};

} // namespace lumetra
