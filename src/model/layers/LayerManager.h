#pragma once

#include "base/Service.h"
#include "model/layers/PCBLayer.h"

#include <QHash>
#include <QObject>

#include <memory>

namespace lumetra {

class PCBElement;

/// The layer that the user draws on, and which layers are shown and in use.
class LayerManager : public QObject, public Service<LayerManager> {
    Q_OBJECT

public:
    PCBLayer SelectedLayer() const { return m_selectedLayer; }
    /// No layer selects the bottom copper. Announced even when the layer stays the same.
    void setSelectedLayer(PCBLayer layer);
    /// Back to the bottom copper, for a layout editor that is about to start. The flags stay.
    void resetSelection() { setSelectedLayer({}); }
    /// Also gives every layer its initial flags, for another project.
    void reset();

    bool isVisible(PCBLayer layer) const { return m_visible.value(layer.number(), layer.initiallyVisible()); }
    bool isEnabled(PCBLayer layer) const { return m_enabled.value(layer.number(), layer.initiallyEnabled()); }
    /// Showing a layer also enables it.
    void setVisible(PCBLayer layer, bool visible);
    void setEnabled(PCBLayer layer, bool enabled);
    void enableLAyer(PCBLayer layer) { setEnabled(layer, true); }
    /// Refuses while an element lies on the layer.
    bool disableLayer(PCBLayer layer);

    /// By number.
    static LayerList getEnabledLayersInProperOrder();
    static LayerList getAllSelectableLayers() { return PCBLayer::ValuesSelectable(); }
    static std::optional<PCBLayer> getLayerByNumber(int number) { return PCBLayer::GetByNumber(number); }
    /// The list of the layer panels: the board's layers from the top side down, with the outline in the middle.
    static LayerList getSortedLayers();

    /// In store order, with the members of a group in its place.
    static std::vector<std::shared_ptr<PCBElement>> getElementsOnLayer(PCBLayer layer);
    static int countElementsOnLayer(PCBLayer layer) { return int(getElementsOnLayer(layer).size()); }

Q_SIGNALS:
    void selectedLayerChanged(lumetra::PCBLayer newActiveLayer);
    /// The layer was shown, hidden, enabled or disabled.
    void flagsChanged(lumetra::PCBLayer layer);

private:
    PCBLayer m_selectedLayer = PCBLayer::COPPER_BOTTOM_0;
    /// By layer number; a layer without an entry has its initial flag.
    QHash<int, bool> m_visible;
    QHash<int, bool> m_enabled;
};

} // namespace lumetra
