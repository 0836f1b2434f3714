/*
 * Sorts a board's elements into one list for each requested layer, in a single walk made by the
 * constructor. The lists hold bare pointers, so the elements must outlive this object and stay
 * unchanged in number while it is used.
 */
#include "export/gerber/LayerElements.h"

#include "model/elements/ElementGroup.h"
#include "model/elements/Pad.h"
#include "model/elements/PadCopper.h"

#include <stdexcept>

namespace lumetra {

LayerElements::LayerElements(const ElementList& elements, const LayerList& layers, ComplexityLevel level)
    : m_isBoardEmpty(elements.empty()), m_level(level) {
    // The lists must all exist before `add`, which fills them but creates none. A layer that is
    // named twice gets one list.
    for (const PCBLayer layer : layers) {
        if (std::ranges::find(m_layers, layer, &Layer::layer) == m_layers.end())
            m_layers.push_back({layer, {}});
    }
    add(elements);
}

void LayerElements::add(const ElementList& elements) {
    for (const ElementPtr& element : elements) {
        if (const auto* group = element->as<ElementGroup>()) {
            // Entered on the spot, so that the members keep the group's place in the drawing
            // order.
            add(group->elements());
            continue;
        }
        if (const auto* pad = element->as<Pad>()) {
            // The pad's layers come from its copper at this level, not from `isOnLayer`.
            for (const PadCopper& copper : padCopper(*pad, m_level))
                addTo(copper.layer, *element);
            continue;
        }
        // An element that lies on several layers goes into each of their lists.
        for (Layer& layer : m_layers) {
            if (element->isOnLayer(layer.layer))
                layer.elements.push_back(element.get());
        }
    }
}

void LayerElements::addTo(PCBLayer layer, const PCBElement& element) {
    const auto found = std::ranges::find(m_layers, layer, &Layer::layer);
    if (found != m_layers.end())
        found->elements.push_back(&element);
}

const std::vector<const PCBElement*>& LayerElements::on(PCBLayer layer) const {
    const auto found = std::ranges::find(m_layers, layer, &Layer::layer);
    // An empty list would give a file without the layer's elements that looks like any other.
    if (found == m_layers.end())
        throw std::logic_error("The elements of a layer were not gathered before its file was written");
    return found->elements;
}

} // namespace lumetra
