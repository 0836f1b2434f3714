#include "export/gerber/LayerElements.h"

#include "model/elements/ElementGroup.h"

#include <stdexcept>

namespace lumetra {

LayerElements::LayerElements(const ElementList& elements, const LayerList& layers) : m_isBoardEmpty(elements.empty()) {
    for (const PCBLayer layer : layers) {
        if (std::ranges::find(m_layers, layer, &Layer::layer) == m_layers.end())
            m_layers.push_back({layer, {}});
    }
    add(elements);
}

void LayerElements::add(const ElementList& elements) {
    for (const ElementPtr& element : elements) {
        if (const auto* group = element->as<ElementGroup>()) {
            add(group->elements());
            continue;
        }
        for (Layer& layer : m_layers) {
            if (element->isOnLayer(layer.layer))
                layer.elements.push_back(element.get());
        }
    }
}

const std::vector<const PCBElement*>& LayerElements::on(PCBLayer layer) const {
    const auto found = std::ranges::find(m_layers, layer, &Layer::layer);
    // An empty list would give a file without the layer's elements that looks like any other.
    if (found == m_layers.end())
        throw std::logic_error("The elements of a layer were not gathered before its file was written");
    return found->elements;
}

} // namespace lumetra
