/*
 * Draws the open board as SVG, packs it with a size, resolution and type, and sends it to the
 * server. A file export ends when the job is accepted. A preview goes on: the uuid in the reply is
 * handed to a checker, which polls until the picture can be fetched or the polls run out.
 */
#include "export/conversion/SvgExportRepository.h"

#include "export/svg/SVGGenerator.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/FileEndpoints.h"

#include <cmath>

namespace lumetra {
namespace {

constexpr int BOARD_PREVIEW_DPI = 600;
constexpr int SHEET_PREVIEW_DPI = 160;

} // namespace

SvgExportRepository::SvgExportRepository(ProjectMeta projectMeta, std::chrono::milliseconds pollInterval)
    : m_projectName(projectMeta.getNameNotNull()), m_pollInterval(pollInterval) {}

void SvgExportRepository::getPreview(const ExporterConfig& config, const Callbacks<QString>& callbacks) {
    // The new checker must exist before the request is sent, as it carries the request. Replacing
    // the old one also ends its polling.
    m_checker = std::make_unique<ExportFinishedChecker>(m_pollInterval);
    const auto onAccepted = [this, callbacks](const QString& uuid) {
        m_checker->StartChecking(
            uuid, [=] { callbacks.succeed(uuid); },
            [=] { callbacks.fail(ClientErrors::NO_REPLY, "The preview did not get ready"); });
    };
    SvgExportNetworkDataSource::doExport(constructDescriptionForPreviewBasedOnCurrentProjectState(config),
                                         callbacks.after<QString>(onAccepted).carriedBy(m_checker.get()));
}

void SvgExportRepository::doExport(const ExporterConfig& config, const Callbacks<>& callbacks) const {
    SvgExportNetworkDataSource::doExport(constructDescriptionForExportingBasedOnCurrentProjectState(config),
                                         callbacks.ignoring<QString>());
}

SvgDescription
SvgExportRepository::constructDescriptionForPreviewBasedOnCurrentProjectState(const ExporterConfig& config) const {
    // Starts from the export's description, so the preview shows the same drawing; the resolution
    // and type chosen by the user are then replaced.
    SvgDescription description = constructDescriptionForExportingBasedOnCurrentProjectState(config);
    // A sheet 210 mm wide is about 1323 dots across at 160 dpi, against about 4961 at 600.
    description.requestedDpi = config.type == RequestedExportType::PDF ? SHEET_PREVIEW_DPI : BOARD_PREVIEW_DPI;
    description.requestedType = RequestedExportType::PNG;
    description.needImmediateReference = true;
    return description;
}

SvgDescription
SvgExportRepository::constructDescriptionForExportingBasedOnCurrentProjectState(const ExporterConfig& config) const {
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    const SVGGenerator generator(store.elementList(), store.board());
    const MetricCoord size = generator.documentSize(config);
    // The drawing and its size come from one generator and one config, so they match. The size is
    // rounded to whole millimetres: 99.6 becomes 100 and 80.4 becomes 80.
    return {.svgRaw = generator.generate(config),
            .projectName = m_projectName,
            .requestedWidthInMm = int(std::lrint(size.x)),
            .requestedHeightInMm = int(std::lrint(size.y)),
            .requestedDpi = config.resolution,
            .requestedType = config.type,
            .needImmediateReference = false};
}

} // namespace lumetra
