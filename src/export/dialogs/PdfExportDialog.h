#pragma once

#include "app/widgets/PcbSettingsInputField.h"
#include "export/dialogs/GraphicalExportDialog.h"

namespace lumetra {

/// Exports copies of the board, at their true size, on a sheet of paper. It stays open for the next sheet.
class PdfExportDialog : public lumetra::GraphicalExportDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    Q_PROPERTY(bool outlined MEMBER m_outlined NOTIFY optionsChanged)
    Q_PROPERTY(QStringList paperNames READ paperNames CONSTANT)
    Q_PROPERTY(int paperIndex MEMBER m_paperIndex NOTIFY optionsChanged)
    /// Changing it goes back to the first paper.
    Q_PROPERTY(bool landscape MEMBER m_landscape WRITE setLandscape NOTIFY optionsChanged)
    /// The copies in a row, which lie side by side, and those in a column.
    Q_PROPERTY(lumetra::PcbSettingsInputField* rowInputField MEMBER m_rowInputField CONSTANT)
    Q_PROPERTY(lumetra::PcbSettingsInputField* columnInputField MEMBER m_columnInputField CONSTANT)
    Q_PROPERTY(lumetra::PcbSettingsInputField* spacingInputField MEMBER m_spacingInputField CONSTANT)
    Q_PROPERTY(int maxCopies READ maxCopies CONSTANT)

public:
    PdfExportDialog();

    static int maxCopies() { return 10; }
    static QStringList paperNames();
    void setLandscape(bool landscape);

    ExporterConfig getExporterConfigFromUI() const override;

protected:
    PdfExportDialog(const QString& view, const LayerList& layers);

    PcbSettingsInputField& spacingInputField() const { return *m_spacingInputField; }

private:
    PcbSettingsInputField* makeField(const PcbSettingsInputField::Options& options);
    PcbSettingsInputField* makeCopiesField();

    bool m_outlined = false;
    bool m_landscape = false;
    int m_paperIndex = 0;
    PcbSettingsInputField* m_rowInputField;
    PcbSettingsInputField* m_columnInputField;
    PcbSettingsInputField* m_spacingInputField;
};

} // namespace lumetra
