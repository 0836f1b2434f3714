/*
 * Shows the scene in two steps. Polishing takes a snapshot of the viewport and refreshes the scene
 * for it; the paint step then turns that same snapshot into the camera's transform and lets the
 * scene update the nodes below it. The node tree is a background rectangle, a transform and the
 * scene's meshes.
 */
#include "view/render/mesh/MeshItem.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace lumetra {
namespace {

QMatrix4x4 worldToView(const Viewport& viewport) {
    const QPointF origin = viewport.toView({0, 0});
    const auto scale = float(1 / viewport.millimetresPerPixel());
    QMatrix4x4 matrix;
    matrix.translate(float(origin.x()), float(origin.y()));
    // World y points up and view y down. With the origin at (100, 50) and 0.1 mm per pixel, the
    // point (1, 2) lands at (110, 30).
    matrix.scale(scale, -scale);
    return matrix;
}

} // namespace

MeshItem::MeshItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setClip(true);
    polish();
}

void MeshItem::setBackgroundColor(const QColor& color) {
    if (std::exchange(m_backgroundColor, color) == color)
        return;
    update();
    Q_EMIT backgroundColorChanged();
}

void MeshItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void MeshItem::updatePolish() {
    // There is nothing to show yet; the next change of geometry polishes again.
    if (size().isEmpty())
        return;
    m_shown = viewport();
    refresh(m_shown);
    update();
}

QSGNode* MeshItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* background = static_cast<QSGRectangleNode*>(oldNode);
    if (!background) {
        background = window()->createRectangleNode();
        background->appendChildNode(new QSGTransformNode);
        // The scene's old nodes went with the old tree, so its pointers to them must be dropped
        // before `updateNodes` uses them.
        m_scene.forgetNodes();
    }
    if (background->rect() != boundingRect())
        background->setRect(boundingRect());
    background->setColor(m_backgroundColor);

    auto* camera = static_cast<QSGTransformNode*>(background->firstChild());
    if (const QMatrix4x4 matrix = worldToView(m_shown); matrix != camera->matrix())
        camera->setMatrix(matrix);
    m_scene.updateNodes(*camera);
    return background;
}

} // namespace lumetra
