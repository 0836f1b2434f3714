#pragma once

#include "export/conversion/ExportFinishedChecker.h"
#include "model/svg/ExporterConfig.h"
#include "protocol/ProjectMeta.h"
#include "protocol/SvgDescription.h"
#include "sync/net/Callbacks.h"

namespace lumetra {

/// Has the server turn the drawing of the open board into a preview or a file.
class SvgExportRepository {
public:
    explicit SvgExportRepository(ProjectMeta projectMeta,
                                 std::chrono::milliseconds pollInterval = ExportFinishedChecker::POLL_INTERVAL);

    /// Gives the uuid of the picture once it can be fetched. An earlier preview reports nothing from now on.
    void getPreview(const ExporterConfig& config, const Callbacks<QString>& callbacks);
    void cancelPreview() { m_checker.reset(); }

    /// Succeeds when the server has accepted the job. The repository need not outlive the call.
    void doExport(const ExporterConfig& config, const Callbacks<>& callbacks) const;

    SvgDescription constructDescriptionForPreviewBasedOnCurrentProjectState(const ExporterConfig& config) const;
    SvgDescription constructDescriptionForExportingBasedOnCurrentProjectState(const ExporterConfig& config) const;

private:
    QString m_projectName;
    std::chrono::milliseconds m_pollInterval;
    /// Of the latest preview. It is the context of that preview's request too, so dropping it silences both.
    std::unique_ptr<ExportFinishedChecker> m_checker;
};

} // namespace lumetra
