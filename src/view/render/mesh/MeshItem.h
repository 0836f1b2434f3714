#pragma once

#include "editor/camera/Viewport.h"
#include "view/render/mesh/MeshScene.h"

#include <QColor>
#include <QQuickItem>

namespace lumetra {

/// An item that shows a `MeshScene` through a camera. Panning and zooming change one transform and no mesh.
class MeshItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)

public:
    explicit MeshItem(QQuickItem* parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    virtual Viewport viewport() const = 0;

Q_SIGNALS:
    void backgroundColorChanged();

protected:
    /// Brings the scene up to date. Runs once before the next frame, however often `polish` was called.
    virtual void refresh(const Viewport& viewport) = 0;
    MeshScene& scene() { return m_scene; }

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QColor m_backgroundColor = Qt::transparent;
    MeshScene m_scene;
    Viewport m_shown;
};

} // namespace lumetra
