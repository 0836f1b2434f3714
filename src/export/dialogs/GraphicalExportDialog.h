#pragma once

#include "export/conversion/SvgExportRepository.h"
#include "export/dialogs/ExportDialog.h"

namespace lumetra {

/// The base of the image and PDF dialogs: the switches, the preview that follows every change, and the export request.
class GraphicalExportDialog : public lumetra::ExportDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    Q_PROPERTY(bool colored MEMBER m_colored NOTIFY optionsChanged)
    Q_PROPERTY(bool inverted MEMBER m_inverted NOTIFY optionsChanged)
    Q_PROPERTY(bool mirrored MEMBER m_mirrored NOTIFY optionsChanged)
    Q_PROPERTY(PreviewState previewState MEMBER m_previewState NOTIFY previewChanged)
    /// Of the last preview that got ready.
    Q_PROPERTY(QString previewUrl MEMBER m_previewUrl NOTIFY previewChanged)
    Q_PROPERTY(bool exporting MEMBER m_exporting NOTIFY exportingChanged)

public:
    enum class PreviewState { Loading, Ready, Failed };
    Q_ENUM(PreviewState)

    virtual ExporterConfig getExporterConfigFromUI() const;

    /// The request leaves once the options have been left alone for a moment.
    Q_INVOKABLE void GeneratePreview();
    Q_INVOKABLE void exportButtonPressed();

Q_SIGNALS:
    void previewChanged();
    void exportingChanged();

protected:
    GraphicalExportDialog(const QString& view, const LayerList& layers);

    /// Runs when the server has accepted an export, by which time the dialog may have gone. Only the older designs
    /// announce it; these dialogs leave that to the file's card in the list of exported files.
    std::function<void()> onExportAccepted;

private:
    void requestPreview();
    void setPreviewState(PreviewState state);
    void setExporting(bool exporting);

    bool m_colored = false;
    bool m_inverted = false;
    bool m_mirrored = false;
    bool m_exporting = false;

    SvgExportRepository m_repository{projectMeta()};
    QTimer m_previewDelay;
    PreviewState m_previewState = PreviewState::Loading;
    QString m_previewUrl;
};

} // namespace lumetra
