/*
 * Sets up the image dialog for the older designs with its own view, formats and resolutions, and
 * holds back the export while the name is empty. The base class does the rest.
 */
#pragma once

#include "export/classic/BaseExportPanelHandler.h"
#include "export/dialogs/ImageExportDialog.h"

namespace lumetra {

/// The image export of the older designs, with the resolution on a slider.
class DialogImageExport : public lumetra::ImageExportDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    Q_PROPERTY(lumetra::PcbInputField* inputName READ inputName CONSTANT)

public:
    // PNG comes first and 400 is the first resolution, so both selections start at index 0.
    DialogImageExport()
        : ImageExportDialog("ClassicImageExportView.qml", BaseExportPanelHandler::layers(),
                            {RequestedExportType::PNG, RequestedExportType::JPG, RequestedExportType::SVG},
                            {400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400}, 400) {
        // A static function, so it can still run once the dialog has gone.
        onExportAccepted = BaseExportPanelHandler::showSuccessNotice;
    }

    PcbInputField* inputName() const { return m_panel.inputName(); }

    void OnAffirmativeButtonClicked() override {
        if (m_panel.canContinue())
            ImageExportDialog::OnAffirmativeButtonClicked();
    }

private:
    BaseExportPanelHandler m_panel{*this};
};

} // namespace lumetra
