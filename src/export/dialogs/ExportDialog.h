#pragma once

#include "app/dialogs/PcbDialog.h"
#include "export/dialogs/LayerCheckbox.h"
#include "protocol/ProjectMeta.h"

namespace lumetra {

/// What every export dialog has: the project, and the layers to choose from.
class ExportDialog : public lumetra::PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    Q_PROPERTY(QList<lumetra::LayerCheckbox*> layerCheckboxes MEMBER m_layerCheckboxes CONSTANT)

public:
    /// The open project, or an empty record in the offline editor mode.
    const ProjectMeta& projectMeta() const { return m_projectMeta; }
    LayerList CollectSelectedLayers() const;

Q_SIGNALS:
    /// Something has changed that shows in the exported drawing.
    void optionsChanged();

protected:
    /// `view` is a QML file of this module.
    ExportDialog(const QString& view, const LayerList& layers);

    /// The layers as the editor's panels list them, and then the drills.
    static LayerList boardLayersAndDrills();
    /// The context of a started export, which outlives the dialog and the scene.
    static QObject* exportContext();

private:
    ProjectMeta m_projectMeta;
    QList<LayerCheckbox*> m_layerCheckboxes;
};

} // namespace lumetra
