#pragma once

#include "export/dialogs/ExportDialog.h"
#include "export/gerber/GerberExporterConfigPackage.h"

namespace lumetra {

/// Chooses the files for the factory. It closes before the export runs, whose outcome comes as a toast.
class GerberExportDialog : public lumetra::ExportDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    /// A single-sided board has no top masks.
    Q_PROPERTY(bool hasTopSide MEMBER m_hasTopSide CONSTANT)
    Q_PROPERTY(bool solderBottom MEMBER m_solderBottom NOTIFY optionsChanged)
    Q_PROPERTY(bool solderTop MEMBER m_solderTop NOTIFY optionsChanged)
    Q_PROPERTY(bool smdBottom MEMBER m_smdBottom NOTIFY optionsChanged)
    Q_PROPERTY(bool smdTop MEMBER m_smdTop NOTIFY optionsChanged)
    Q_PROPERTY(bool drill MEMBER m_drill NOTIFY optionsChanged)
    /// Says which layers hold elements that no file will have; empty when there are none.
    Q_PROPERTY(QString leftOutNotice READ leftOutNotice NOTIFY leftOutChanged)

public:
    explicit GerberExportDialog(const QString& view = "GerberExportView.qml",
                                const LayerList& layers = boardLayersAndDrills());

    GerberExporterConfigPackage PrepareExportConfigPackage() const;
    QString leftOutNotice() const;

Q_SIGNALS:
    void leftOutChanged();

private:
    void Export() const;

    bool m_hasTopSide;
    bool m_solderBottom = true;
    bool m_solderTop = m_hasTopSide;
    bool m_smdBottom = true;
    bool m_smdTop = m_hasTopSide;
    bool m_drill = true;
};

} // namespace lumetra
