/*
 * Takes a picture of the board by adding a temporary item to the host and grabbing it. One timer,
 * a child of that item, ends every capture: its timeout hands over the image and disposes of the
 * item.
 */
#include "view/render/BoardCover.h"

#include "model/elements/Board.h"
#include "view/render/BoardColors.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

namespace lumetra {
namespace {

constexpr float MARGIN_MM = 0.5f;
constexpr std::chrono::seconds LONGEST_WAIT_FOR_FRAME{10};

} // namespace

BoardCover::BoardCover(QQuickItem& host) : MeshItem(&host), m_design(scene(), ElementRenderer::Look::Plain) {
    setVisible(false);
    setSize(SIZE);
    setBackgroundColor(toQColor(BoardColors::GROUND));
}

Viewport BoardCover::viewport() const {
    const Board& board = Board::Instance();
    return Viewport::fitting(ContainerRectangle(0, board.width, 0, board.height).grow(MARGIN_MM), SIZE);
}

void BoardCover::capture(QQuickItem& host, QObject* context, std::function<void(const QImage&)> onCaptured) {
    auto* cover = new BoardCover(host);
    const bool canDraw = host.window() && host.window()->isExposed();
    const QSharedPointer<QQuickItemGrabResult> grab = canDraw ? cover->grabToImage(SIZE) : nullptr;

    auto* finish = new QTimer(cover);
    finish->setSingleShot(true);
    connect(finish, &QTimer::timeout, cover, &QObject::deleteLater);
    // Holding grab here keeps the result alive until the image is read.
    connect(finish, &QTimer::timeout, context,
            [grab, onCaptured = std::move(onCaptured)] { onCaptured(grab ? grab->image() : QImage()); });
    // Even a wait of zero goes through the event loop, so onCaptured does not run before capture
    // returns.
    finish->start(grab ? LONGEST_WAIT_FOR_FRAME : std::chrono::seconds(0));
    // Restarting the timer replaces the long wait, so a finished grab and an expired wait end in
    // the same timeout.
    if (grab)
        connect(grab.get(), &QQuickItemGrabResult::ready, finish, [finish] { finish->start(0); });
}

} // namespace lumetra
