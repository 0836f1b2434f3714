/*
 * Keeps a preview in step with the options and sends the export request. A change of option
 * cancels the running preview and restarts a short delay, after which the config is read and the
 * picture requested. An export runs apart from this: it has its own flag, and its callbacks hang
 * on a context that outlives the dialog.
 */
#include "export/dialogs/GraphicalExportDialog.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "export/conversion/DownloadableUrlConstructor.h"
#include "sync/net/ClientErrors.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "EditorExportDialog";
constexpr std::chrono::milliseconds PREVIEW_DELAY{300};

} // namespace

GraphicalExportDialog::GraphicalExportDialog(const QString& view, const LayerList& layers)
    : ExportDialog(view, layers) {
    connect(this, &ExportDialog::optionsChanged, this, &GraphicalExportDialog::GeneratePreview);
    connect(&m_previewDelay, &QTimer::timeout, this, &GraphicalExportDialog::requestPreview);
    m_previewDelay.setSingleShot(true);
    // The timer fires from the event loop, after the subclass constructors have finished. A direct
    // call here would not reach their getExporterConfigFromUI.
    m_previewDelay.start(0);
}

ExporterConfig GraphicalExportDialog::getExporterConfigFromUI() const {
    return {
        .colored = m_colored, .inverted = m_inverted, .mirrored = m_mirrored, .activeLayers = CollectSelectedLayers()};
}

void GraphicalExportDialog::GeneratePreview() {
    m_repository.cancelPreview();
    // Starting a running timer begins the wait again: changes at 0 ms and 200 ms lead to one
    // request, at 500 ms.
    m_previewDelay.start(PREVIEW_DELAY);
    setPreviewState(PreviewState::Loading);
}

void GraphicalExportDialog::requestPreview() {
    PcbLog::d(LOGTAG, "onPreviewGenStarted");
    const auto onReady = [this](const QString& uuid) {
        PcbLog::d(LOGTAG, "onPreviewGenFinished");
        m_previewUrl = DownloadableUrlConstructor::getFullUrl(uuid);
        setPreviewState(PreviewState::Ready);
    };
    const auto onError = [this](qint64, const QString&) {
        PcbLog::d(LOGTAG, "onPreviewGenFinished");
        setPreviewState(PreviewState::Failed);
        ToastManager::Instance().show(uiText("error_generating_preview_image"));
    };
    m_repository.getPreview(getExporterConfigFromUI(), {this, onReady, onError});
}

void GraphicalExportDialog::exportButtonPressed() {
    // A second press is ignored until the server has accepted or refused the first request.
    if (m_exporting)
        return;
    setExporting(true);
    // The pointer turns null when the dialog is deleted, so the flag is reset only on a living
    // dialog.
    const auto onExportFinished = [dialog = QPointer(this)] {
        if (dialog)
            dialog->setExporting(false);
    };
    // The notice is copied into the callback, because the member goes with the dialog.
    const auto onAccepted = [onExportFinished, notice = onExportAccepted] {
        onExportFinished();
        if (notice)
            notice();
    };
    const auto onError = [onExportFinished](qint64 code, const QString& text) {
        onExportFinished();
        ToastManager::Instance().show(uiText("export_request_rejected", ClientErrors::describe(code, text)));
    };
    m_repository.doExport(getExporterConfigFromUI(), {exportContext(), onAccepted, onError});
}

void GraphicalExportDialog::setPreviewState(PreviewState state) {
    m_previewState = state;
    Q_EMIT previewChanged();
}

void GraphicalExportDialog::setExporting(bool exporting) {
    m_exporting = exporting;
    Q_EMIT exportingChanged();
}

} // namespace lumetra
