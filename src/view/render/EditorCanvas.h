#pragma once

#include "editor/camera/CameraController.h"
#include "view/render/mesh/MeshItem.h"

#include <QMap>

namespace lumetra {

class InputDispatcher;

/// What the views of both editors share: meshes seen through the `CameraController`, and the way from the window's
/// events to an editor's input.
///
/// The left mouse button or a single finger works the active tool. Whatever the tool, the wheel zooms, the middle
/// button pans, and two fingers do both; the second finger cancels what the first began.
class EditorCanvas : public lumetra::MeshItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// The part of the view that no control covers, into which the design is fitted. All of it while this is empty.
    Q_PROPERTY(QRectF freeArea MEMBER m_freeArea NOTIFY freeAreaChanged)

public:
    Viewport viewport() const override;

    /// Between millimetres and the item's coordinates.
    Q_INVOKABLE QPointF mapFromBoard(QPointF millimetres) const;
    QPointF mapFromBoard(MetricCoord coord) const { return viewport().toView(coord); }
    MetricCoord mapToBoard(QPointF point) const { return viewport().toWorld(point); }

Q_SIGNALS:
    void freeAreaChanged();
    /// `mapFromBoard` gives other points from now on.
    void viewportChanged();

protected:
    EditorCanvas(InputDispatcher& input, CameraController::Subject subject, QQuickItem* parent);

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// What the pointer is doing between a press and its release.
    enum class Gesture { None, Tool, Camera };

    void hoverMoveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

    void reportView();
    void beginTool(QPointF point);
    void moveTo(QPointF point);
    void endGesture(QPointF point);
    void cancelGesture();
    void pressFinger(const QEventPoint& finger);
    void moveFingers(const QList<QEventPoint>& fingers);
    void pan(QPointF from, QPointF to);

    InputDispatcher& m_input;
    CameraController::Subject m_subject;
    QRectF m_freeArea;

    Gesture m_gesture = Gesture::None;
    /// The mouse button that began the gesture.
    Qt::MouseButton m_button = Qt::NoButton;
    QMap<int, QPointF> m_fingers;
    QPointF m_pointer;
};

} // namespace lumetra
