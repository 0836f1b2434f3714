#pragma once

#include "export/dialogs/GraphicalExportDialog.h"

namespace lumetra {

/// Exports the board as a picture, and closes. Neither the format nor the resolution changes the preview.
class ImageExportDialog : public lumetra::GraphicalExportDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    Q_PROPERTY(QStringList formatNames READ formatNames CONSTANT)
    Q_PROPERTY(int formatIndex MEMBER m_formatIndex NOTIFY choiceChanged)
    /// In dots per inch.
    Q_PROPERTY(QList<int> resolutions MEMBER m_resolutions CONSTANT)
    Q_PROPERTY(int resolutionIndex MEMBER m_resolutionIndex NOTIFY choiceChanged)

public:
    ImageExportDialog();

    QStringList formatNames() const;
    RequestedExportType GetSelectedFormat() const { return m_formats.value(m_formatIndex, RequestedExportType::PNG); }
    int GetSelectedResolution() const { return m_resolutions.value(m_resolutionIndex, m_resolutions.first()); }

    ExporterConfig getExporterConfigFromUI() const override;

Q_SIGNALS:
    void choiceChanged();

protected:
    /// It starts at PNG and `resolution`.
    ImageExportDialog(const QString& view, const LayerList& layers, QList<RequestedExportType> formats,
                      QList<int> resolutions, int resolution);

private:
    QList<RequestedExportType> m_formats;
    QList<int> m_resolutions;
    int m_formatIndex;
    int m_resolutionIndex;
};

} // namespace lumetra
