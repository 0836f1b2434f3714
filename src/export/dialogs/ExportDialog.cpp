/*
 * Gives the export dialogs their button texts, a copy of the project's record and one ticked row
 * per layer. A row's change is passed on as optionsChanged, to which the subclasses tie their
 * preview or notice.
 */
#include "export/dialogs/ExportDialog.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "model/layers/LayerManager.h"
#include "sync/SmartProjectManager.h"

namespace lumetra {

ExportDialog::ExportDialog(const QString& view, const LayerList& layers)
    : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/Export/" + view)) {
    affirmativeText = uiText("export_button");
    dismissiveText = uiText("common_cancel");
    // Without an open project the record keeps its default state. As a copy, it does not follow
    // later changes to the project.
    if (const ProjectMeta* project = SmartProjectManager::Instance().project())
        m_projectMeta = *project;
    for (const PCBLayer layer : layers) {
        m_layerCheckboxes << new LayerCheckbox(layer, this);
        connect(m_layerCheckboxes.last(), &LayerCheckbox::checkedChanged, this, &ExportDialog::optionsChanged);
    }
}

LayerList ExportDialog::CollectSelectedLayers() const {
    // The result keeps the order in which the constructor was given the layers.
    LayerList layers;
    for (const LayerCheckbox* checkbox : m_layerCheckboxes) {
        if (checkbox->isChecked())
            layers.push_back(checkbox->CorrespondingLayer());
    }
    return layers;
}

LayerList ExportDialog::boardLayersAndDrills() {
    LayerList layers = LayerManager::getSortedLayers();
    layers.push_back(PCBLayer::DRILLING);
    return layers;
}

QObject* ExportDialog::exportContext() {
    return &ToastManager::Instance();
}

} // namespace lumetra
