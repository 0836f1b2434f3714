/*
 * Keeps the scene in step with the element store by redrawing only what changed. Signals merely
 * collect stale elements and set flags; `refresh` does the drawing, first the elements, then the
 * rubber wires, then the backdrop. Each element's picture is stored in the scene under its
 * address, while the nets and the backdrop are overlays keyed by the address of a member.
 */
#include "view/render/board/PCBObjectRenderer.h"

#include "model/elements/Board.h"
#include "model/layers/LayerManager.h"
#include "model/store/PCBElementsHolder.h"
#include "model/store/PcbEditorSettings.h"
#include "view/render/board/NetRenderer.h"
#include "view/render/mesh/MeshScene.h"
#include "view/render/overlays/RasterRenderer.h"

#include <algorithm>

namespace lumetra {
namespace {

// The map has no order of its own, so the elements are sorted by the store's drawing order before
// they are drawn.
ElementList inDrawingOrder(const std::unordered_map<const PCBElement*, ElementPtr>& elements) {
    ElementList list;
    list.reserve(elements.size());
    for (const auto& [key, element] : elements)
        list.push_back(element);
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    std::ranges::sort(list, {}, [&](const ElementPtr& element) { return store.drawingOrderOf(*element); });
    return list;
}

} // namespace

PCBObjectRenderer::PCBObjectRenderer(MeshScene& scene, ElementRenderer::Look look) : m_scene(scene), m_look(look) {
    const PCBElementsHolder* store = &PCBElementsHolder::Instance();
    const PcbEditorSettings* settings = &PcbEditorSettings::Instance();
    connect(store, &PCBElementsHolder::elementsChanged, this, &PCBObjectRenderer::follow);
    connect(store, &PCBElementsHolder::renderRequested, this, &PCBObjectRenderer::refreshNeeded);
    connect(settings, &PcbEditorSettings::changed, this, &PCBObjectRenderer::refreshNeeded);
    // Pictures contain formatted measures and leave out hidden layers, so a new unit or layer flag
    // makes all of them outdated.
    connect(settings, &PcbEditorSettings::unitChanged, this, &PCBObjectRenderer::invalidateAll);
    connect(&LayerManager::Instance(), &LayerManager::flagsChanged, this, &PCBObjectRenderer::invalidateAll);
}

void PCBObjectRenderer::follow(const ElementChanges& changes) {
    m_netsStale = true;
    m_allStale |= changes.cleared;
    // A full redraw reads the store itself, so there is no need to track single elements until it
    // has happened.
    if (m_allStale)
        return;

    // Removals come first, so an element that is both removed and added in one change still ends
    // up stale and is drawn again.
    for (const ElementPtr& element : changes.removed)
        forget(*element);
    for (const ElementList* list : {&changes.added, &changes.changed}) {
        for (const ElementPtr& element : *list)
            m_stale.emplace(element.get(), element);
    }
}

void PCBObjectRenderer::invalidateAll() {
    m_allStale = true;
    Q_EMIT refreshNeeded();
}

// Clears every place that is keyed by the address. A later element could be allocated at the same
// address and would otherwise inherit the old entries.
void PCBObjectRenderer::forget(const PCBElement& element) {
    m_scene.remove(&element);
    m_stale.erase(&element);
    m_netElements.erase(&element);
}

void PCBObjectRenderer::refresh(const Viewport& viewport) {
    const bool redrawAll = std::exchange(m_allStale, false);
    if (redrawAll) {
        m_scene.clearDesign();
        m_netElements.clear();
    }
    for (const ElementPtr& element : redrawAll ? PCBElementsHolder::Instance().elementList() : inDrawingOrder(m_stale))
        renderElement(element);
    // Assigning also gives back the buckets of a large change, which `clear` would wipe again with every frame.
    m_stale = decltype(m_stale)();

    // The exchange must stand on the left: with `redrawAll` first, the short circuit would leave
    // the flag set and the nets would be drawn again on the next refresh.
    if (std::exchange(m_netsStale, false) || redrawAll)
        renderNets();
    renderBoard(viewport);
}

void PCBObjectRenderer::renderBoard(const Viewport& viewport) {
    const Board& board = Board::Instance();
    const Backdrop backdrop{viewport, {board.width, board.height}, board.RasterSize()};
    // Stores the new backdrop and compares the previous one with it, so the raster is rebuilt only
    // when the viewport, the board size or the raster size differs.
    if (std::exchange(m_backdrop, backdrop) == backdrop)
        return;

    Drawing drawing;
    RasterRenderer(drawing, viewport).renderRaster({MetricCoord(), backdrop.boardSize}, backdrop.rasterSize);
    m_scene.setOverlay(&m_backdrop, std::move(drawing));
}

void PCBObjectRenderer::renderElement(const ElementPtr& element) {
    Drawing drawing;
    ElementRenderer(drawing, m_look).renderPcbElement(*element);
    m_scene.set(element.get(), std::move(drawing));

    // Checked on every redraw because membership can change: a rubber wire that has been given
    // points leaves the set.
    if (NetRenderer::isPartOfNet(*element))
        m_netElements.emplace(element.get(), element);
    else
        m_netElements.erase(element.get());
}

void PCBObjectRenderer::renderNets() {
    Drawing drawing;
    // One renderer serves all elements, so a circuit with three junctions is still drawn once. The
    // whole overlay is replaced each time, which also removes the wires of deleted elements.
    NetRenderer nets(drawing);
    for (const ElementPtr& element : inDrawingOrder(m_netElements))
        nets.renderNetsOf(*element);
    m_scene.setOverlay(&m_netElements, std::move(drawing));
}

} // namespace lumetra
