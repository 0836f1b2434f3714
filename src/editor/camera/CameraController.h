#pragma once

#include "base/Service.h"
#include "editor/camera/Viewport.h"
#include "model/store/PcbEditorSettings.h"

#include <QObject>

namespace lumetra {

/// Pans and zooms the editor on screen. The board's camera lives in the editor settings, which are saved with the
/// project; the schematic sheet has one of its own, so each editor is found again as it was left.
class CameraController : public QObject, public Service<CameraController> {
    Q_OBJECT

public:
    enum class Subject { Board, Sheet };

    /// The range of the camera size under the wheel. A board too large for `maxZoom` can still be seen whole.
    static constexpr float minZoom = 0.05f;
    static constexpr float maxZoom = 100;
    static constexpr float MIN_PINCH_SIZE = 0.1f;
    static constexpr float MIN_STEP_SIZE = 0.2f;
    static constexpr float ZOOM_STEP = 0.5f;

    CameraController();

    /// The view on screen reports what it shows and how large it is.
    void setView(Subject subject, QSizeF pixels);
    /// The edges of the view that lie under controls, which `fit` keeps clear.
    void setInsets(QMarginsF insets) { m_insets = insets; }

    Viewport viewport() const;
    float getCameraSize() const { return viewport().size; }
    QSizeF getCameraRect() const { return m_pixels; }
    MetricCoord getCameraCenterInWorldCoords() const { return viewport().center; }
    ContainerRectangle getCameraRectInWorldCoordinates() const { return viewport().visibleArea(); }
    float calculateOnePixelInScreenToWorldByZoomFactor() const { return float(viewport().millimetresPerPixel()); }

    /// Ignored unless the centre is finite and the size finite and positive.
    void lookAt(MetricCoord center, float size);
    void fit(const ContainerRectangle& bounds);
    void MoveCameraCenterWithOffset(MetricCoord offset);

    /// Makes the size smaller by `amount`; `target` keeps its place on the screen.
    void ZoomOrthoCamera(MetricCoord target, float amount);
    /// `delta` is about 0.1 for a notch away from the user.
    void wheelZoom(MetricCoord target, float delta);
    /// `spread` is the factor by which the distance of the two fingers has grown.
    void pinchZoom(MetricCoord target, float spread);
    void handleZoom(MetricCoord center, float offset);
    /// One step, about the lower-left corner of the view.
    void IncrementZoom();
    void DecrementZoom();

Q_SIGNALS:
    void changed();

private:
    CameraPosition position() const;
    float largestSize() const;
    void zoomAbout(MetricCoord target, float size);

    Subject m_subject = Subject::Board;
    CameraPosition m_sheetCamera;
    QSizeF m_pixels{1280, 800};
    QMarginsF m_insets;
};

namespace CameraUtil {

void jumpToBoardCenterWithoutZoom();
void jumpToBoardCenterAndZoomToFit();

} // namespace CameraUtil

} // namespace lumetra
