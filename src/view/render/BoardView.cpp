/*
 * Draws the layout editor's design, the previews of elements not yet placed, and the crosshair,
 * selection box and ruler of the active tool. When the design reports a change, the previews are
 * marked stale and a polish is requested. A refresh then updates the design, rebuilds the previews
 * only if they are stale, and redraws the tool's marks every time.
 */
#include "view/render/BoardView.h"

#include "editor/InputHandler.h"
#include "model/store/PCBElementsHolder.h"
#include "view/render/BoardColors.h"
#include "view/render/board/NetRenderer.h"
#include "view/render/board/PCBObjectRenderer.h"
#include "view/render/overlays/PcbCanvasRenderer.h"

namespace lumetra {

BoardView::BoardView(QQuickItem* parent)
    : EditorCanvas(InputHandler::Instance(), CameraController::Subject::Board, parent),
      m_design(std::make_unique<PCBObjectRenderer>(scene(), ElementRenderer::Look::Stored)) {
    setBackgroundColor(toQColor(BoardColors::GROUND));
    connect(m_design.get(), &PCBObjectRenderer::refreshNeeded, this, [this] {
        m_previewsStale = true;
        polish();
    });
    // A selection box does not outlast the tool that drew it.
    connect(&InputHandler::Instance(), &InputHandler::behaviourChanged, this,
            [] { PCBElementsHolder::Instance().refreshSelectionRectangle({}); });
}

// Defined here because the header only declares PCBObjectRenderer, and unique_ptr needs the
// complete type to delete it.
BoardView::~BoardView() = default;

void BoardView::refresh(const Viewport& viewport) {
    m_design->refresh(viewport);
    // The previews do not depend on the viewport, so panning and zooming need no rebuild. The flag
    // is cleared first, so that a change reported during the rebuild is kept for the next refresh.
    if (std::exchange(m_previewsStale, false))
        renderPreviews();
    renderToolOverlays(viewport);
}

void BoardView::renderPreviews() {
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    Drawing drawing;
    ElementRenderer elements(drawing, ElementRenderer::Look::Preview);
    NetRenderer nets(drawing);
    for (const ElementPtr& preview : store.temporaryElementList) {
        elements.renderPcbElement(*preview);
        nets.renderNetsOf(*preview);
    }
    nets.renderConnection(store.temporaryConnection);
    // The list's address serves as a key that differs from the one in renderToolOverlays, which
    // keeps the two drawings apart.
    scene().setOverlay(&store.temporaryElementList, std::move(drawing));
}

void BoardView::renderToolOverlays(const Viewport& viewport) {
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    Drawing drawing;
    PcbCanvasRenderer canvas(drawing, viewport);
    canvas.renderCrosshair(store.crossHair);
    canvas.RenderSelectionRectangle(store.selectionContainerRectangle);
    canvas.renderRuler(store.ruler);
    scene().setOverlay(this, std::move(drawing));
}

} // namespace lumetra
