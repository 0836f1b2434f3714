/*
 * Keeps a separate sheet in three lists, for elements, previews and wires, together with a
 * selection box and a marked pin. Changes to the picture are announced by `renderRequested`, and a
 * listener then calls `render`, which builds a new drawing from the current state. Lookups by uuid
 * or position search the element list alone, so previews and wires are not found by them.
 */
#include "schematic/SchematicElementsHolder.h"

#include "model/elements/Track.h"
#include "schematic/render/SchematicObjectRenderer.h"
#include "view/render/overlays/PcbCanvasRenderer.h"

namespace lumetra {
namespace {

ElementPtr firstOf(const ElementList& elements, const auto& matches) {
    const auto found = std::ranges::find_if(elements, matches);
    return found == elements.end() ? nullptr : *found;
}

auto hasUuid(const QString& uuid) {
    // The uuid is captured by value, so the test stays valid while elements are erased. An empty
    // uuid matches nothing, so several elements without one can be listed.
    return [uuid](const ElementPtr& element) { return !uuid.isEmpty() && element->uuid == uuid; };
}

} // namespace

void SchematicElementsHolder::AddElement(const ElementPtr& element) {
    if (!element)
        return;
    if (findByUuid(element->uuid)) {
        throw std::invalid_argument("SchematicElement with UUID:" + element->uuid.toStdString() +
                                    " already exist in the list");
    }
    m_elementList.push_back(element);
    Q_EMIT renderRequested();
}

void SchematicElementsHolder::AddElements(const ElementList& elements) {
    // Duplicates are accepted here, unlike in `AddElement`, but a null entry is not allowed, since
    // each one is asked for its type.
    for (const ElementPtr& element : elements)
        (element->as<Track>() ? m_wireList : m_elementList).push_back(element);
    Q_EMIT renderRequested();
}

void SchematicElementsHolder::RemoveElement(const ElementPtr& element) {
    if (!element)
        return;
    const auto last = std::find_if(m_elementList.rbegin(), m_elementList.rend(), hasUuid(element->uuid));
    if (last != m_elementList.rend())
        m_elementList.erase(std::prev(last.base()));
    Q_EMIT renderRequested();
}

void SchematicElementsHolder::RemoveElements(const ElementList& elements) {
    // The loop runs over a copy, because the argument may be the holder's own list, as returned by
    // `elementList`, and erasing from that would break the iteration.
    for (const ElementPtr& element : ElementList(elements)) {
        std::erase_if(m_elementList, hasUuid(element->uuid));
        std::erase_if(m_wireList, hasUuid(element->uuid));
    }
    Q_EMIT renderRequested();
}

void SchematicElementsHolder::clearElements(bool temporaryListAlso) {
    m_elementList.clear();
    if (!temporaryListAlso)
        return;
    m_temporaryElementList.clear();
    m_wireList.clear();
    m_selectionContainerRectangle = {};
    // Besides clearing the marker, this announces the whole reset.
    refreshPinMarker(nullptr, {});
}

void SchematicElementsHolder::addToTemporaryList(const ElementPtr& element) {
    m_temporaryElementList.push_back(element);
    Q_EMIT renderRequested();
}

void SchematicElementsHolder::removeFromTemporaryList(const ElementPtr& element) {
    // Previews are compared by pointer and not by uuid, so another object with the same uuid
    // stays.
    std::erase(m_temporaryElementList, element);
    Q_EMIT renderRequested();
}

void SchematicElementsHolder::refreshSelectionRectangle(const ContainerRectangle& rectangle) {
    m_selectionContainerRectangle = rectangle;
    Q_EMIT renderRequested();
}

void SchematicElementsHolder::refreshPinMarker(ElementPtr element, std::optional<Pin> pin) {
    m_selectedElementOfPin = std::move(element);
    m_selectedPin = std::move(pin);
    Q_EMIT renderRequested();
}

ElementPtr SchematicElementsHolder::findByUuid(const QString& uuid) const {
    return firstOf(m_elementList, hasUuid(uuid));
}

ElementList SchematicElementsHolder::findAllByUuid(const QStringList& uuids) const {
    ElementList found = m_elementList;
    // The result keeps the order of the sheet, not that of `uuids`; unknown uuids are skipped.
    std::erase_if(found, [&](const ElementPtr& element) { return !uuids.contains(element->uuid); });
    return found;
}

ElementPtr SchematicElementsHolder::elementAtPosition(MetricCoord coord) const {
    // Where parts overlap, the one listed first is returned.
    return firstOf(m_elementList,
                   [coord](const ElementPtr& element) { return element->schematicElementContains(coord); });
}

Drawing SchematicElementsHolder::render(const Viewport& viewport) const {
    Drawing drawing;
    SchematicObjectRenderer renderer(drawing, SchematicObjectRenderer::Level::Overlay);
    // Previews come second, so they are added to the drawing after the listed elements.
    for (const ElementList* list : {&m_elementList, &m_temporaryElementList}) {
        for (const ElementPtr& element : *list) {
            if (element->schSymbol)
                renderer.renderElement(*element);
        }
    }
    PcbCanvasRenderer(drawing, viewport).RenderSelectionRectangle(m_selectionContainerRectangle);
    if (m_selectedElementOfPin && m_selectedPin)
        renderer.renderPinSelection(*m_selectedElementOfPin, *m_selectedPin);
    return drawing;
}

} // namespace lumetra
