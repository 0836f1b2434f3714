#pragma once

#include "model/elements/ElementFwd.h"
#include "model/layers/ComplexityLevel.h"
#include "model/layers/PCBLayer.h"

#include <vector>

namespace lumetra {

/// The elements on each layer of one export, out of their groups and in the order in which they are drawn. One walk
/// finds them all: the elements of a large board lie all over memory, and walking every one of them again for each
/// of the ten files took longer than drawing them.
class LayerElements {
public:
    /// `elements` are top-level elements; groups are entered at any depth. A through-hole pad lies on every layer
    /// that carries its copper on a board of `level`.
    LayerElements(const ElementList& elements, const LayerList& layers, ComplexityLevel level);

    /// Throws for a layer that was not asked for.
    const std::vector<const PCBElement*>& on(PCBLayer layer) const;
    /// No element at all, on any layer.
    bool isBoardEmpty() const { return m_isBoardEmpty; }
    ComplexityLevel level() const { return m_level; }

private:
    void add(const ElementList& elements);
    /// Nothing when the layer was not asked for.
    void addTo(PCBLayer layer, const PCBElement& element);

    struct Layer {
        PCBLayer layer;
        std::vector<const PCBElement*> elements;
    };
    std::vector<Layer> m_layers;
    bool m_isBoardEmpty;
    ComplexityLevel m_level;
};

} // namespace lumetra
