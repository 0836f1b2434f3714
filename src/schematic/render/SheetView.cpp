/*
 * Keeps the drawing of the sheet in step with the store in two phases. On a signal, follow() takes
 * what is gone out of the scene, collects the other elements in m_stale and notes whether numbers
 * may have shifted. refresh() then works these marks off. The numbers must come first, because
 * renumber() adds further parts to m_stale and renderStaleElements() reads the titles it leaves.
 */
#include "schematic/render/SheetView.h"

#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/render/PartNumbering.h"
#include "schematic/render/SchematicEditorColor.h"
#include "schematic/render/SchematicObjectRenderer.h"
#include "view/render/BoardColors.h"
#include "view/render/overlays/PcbCanvasRenderer.h"

#include <cmath>

namespace lumetra {
namespace {

using Level = SchematicObjectRenderer::Level;

/// 1 mm, 5 mm, 25 mm and so on: the first step that keeps the lines apart.
float gridStepFor(const Viewport& viewport) {
    constexpr double smallestGapPixels = 20;
    float step = 1;
    // At 0.3 mm per pixel the lines need 6 mm between them, so 1 and 5 fail and the step is 25.
    while (step < smallestGapPixels * viewport.millimetresPerPixel())
        step *= 5;
    return step;
}

} // namespace

SheetView::SheetView(QQuickItem* parent)
    : EditorCanvas(SchematicEditorInputHandler::Instance(), CameraController::Subject::Sheet, parent) {
    setBackgroundColor(toQColor(SchematicEditorColor::PAPER));
    const PCBElementsHolder* store = &PCBElementsHolder::Instance();
    connect(store, &PCBElementsHolder::elementsChanged, this, &SheetView::follow);
    connect(store, &PCBElementsHolder::renderRequested, this, [this] {
        m_overlaysStale = true;
        polish();
    });
    // The signals tell of later changes only, so what the store already holds is taken in here.
    follow({.added = store->elementList()});
}

QString SheetView::titleOf(const PCBElement& element) const {
    const auto found = m_titles.find(&element);
    return found == m_titles.end() ? QString() : found->second.text;
}

void SheetView::follow(const ElementChanges& changes) {
    // This comes first, so that elements added in the same report are kept.
    if (changes.cleared) {
        scene().clearDesign();
        m_stale.clear();
        m_titles.clear();
    }
    for (const ElementPtr& element : changes.removed) {
        scene().remove(element.get());
        m_stale.erase(element.get());
        // With R1 gone, R2 becomes R1. The keys are bare addresses, so an entry left behind could
        // pass for that of a new element.
        m_numbersStale |= m_titles.erase(element.get()) > 0;
    }
    for (const ElementList* list : {&changes.added, &changes.changed})
        std::ranges::for_each(*list, std::bind_front(&SheetView::markStale, this));
}

void SheetView::markStale(const ElementPtr& element) {
    m_stale.emplace(element.get(), element);
    // A part that just moved is drawn anew without numbering; a symbol that came or went, or a new
    // name, makes the numbers stale.
    if (const auto title = m_titles.find(element.get()); title == m_titles.end())
        m_numbersStale |= element->schSymbol.has_value();
    else
        m_numbersStale |= !element->schSymbol || element->schName != title->second.name;
}

void SheetView::refresh(const Viewport& viewport) {
    if (std::exchange(m_numbersStale, false))
        renumber();
    renderStaleElements();
    if (std::exchange(m_overlaysStale, false))
        renderOverlays(viewport);
    renderGrid(viewport);
}

void SheetView::renumber() {
    const ElementList parts = PCBElementsHolder::Instance().getSchematicElements();
    const QStringList texts = numberedNames(parts);
    // Kept apart from m_titles, since titleOf() must still give the old texts for the comparison.
    // Elements no longer among the parts drop out with the old map.
    decltype(m_titles) titles;
    for (qsizetype i = 0; const ElementPtr& part : parts) {
        const QString& text = texts[i++];
        if (titleOf(*part) != text)
            m_stale.emplace(part.get(), part);
        titles[part.get()] = {part->schName, text};
    }
    m_titles = std::move(titles);
}

void SheetView::renderStaleElements() {
    // m_stale is emptied before the loop, and the map taken from it keeps the elements alive
    // meanwhile.
    for (const auto& [owner, element] : std::exchange(m_stale, {})) {
        Drawing drawing;
        SchematicObjectRenderer(drawing, Level::Design).renderElement(*element, titleOf(*element));
        scene().set(owner, std::move(drawing));
    }
}

void SheetView::renderOverlays(const Viewport& viewport) {
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    Drawing drawing;
    SchematicObjectRenderer renderer(drawing, Level::Overlay);
    for (const ElementPtr& preview : store.temporaryElementList)
        renderer.renderElement(*preview, preview->schName.value_or(QString()));
    if (store.selectedElementOfPin && store.selectedPin)
        renderer.renderPinSelection(*store.selectedElementOfPin, *store.selectedPin);
    if (store.selectedWirePart)
        renderer.renderElement(*store.selectedWirePart);
    PcbCanvasRenderer(drawing, viewport).RenderSelectionRectangle(store.selectionContainerRectangle);
    scene().setOverlay(this, std::move(drawing));
}

void SheetView::renderGrid(const Viewport& viewport) {
    const ContainerRectangle visible = viewport.visibleArea();
    const float step = gridStepFor(viewport);
    // m_gridStep starts at 0 and a step is at least 1, so the first call always draws a grid.
    if (std::exchange(m_gridStep, step) == step && visible.isInside(m_gridArea))
        return;

    const ContainerRectangle wide = visible.scale(3);
    m_gridArea = {wide.Topleft().toRaster(step), wide.BottomRight().toRaster(step)};
    Drawing drawing;
    LineRenderer lines(drawing);
    const Stroke stroke{.color = SchematicEditorColor::GRID, .depth = SchematicObjectRenderer::GRID_DEPTH};
    for (float x = 0; x < m_gridArea.getWidth(); x += step)
        lines.renderLine({m_gridArea.left() + x, m_gridArea.bottom()}, {m_gridArea.left() + x, m_gridArea.top()},
                         stroke);
    for (float y = 0; y < m_gridArea.getHeight(); y += step)
        lines.renderLine({m_gridArea.left(), m_gridArea.top() - y}, {m_gridArea.right(), m_gridArea.top() - y}, stroke);
    // The member's address is merely a key, distinct from the `this` under which renderOverlays()
    // files its drawing.
    scene().setOverlay(&m_gridArea, std::move(drawing));
}

} // namespace lumetra
