#pragma once

#include "app/device/DisplayMetrics.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// Decides whether the display is physically so small that panels, carets and lists are enlarged. QML reads the answer
/// as `Theme.smallScreen`.
class PcbSceneScaler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool smallScreen READ IsSmallScreen CONSTANT)

public:
    /// In centimetres.
    static constexpr float MID_SCREEN_HEIGHT = 9;

    explicit PcbSceneScaler(const DisplayMetrics& displayMetrics = {});

    /// In centimetres.
    float displayHeight() const { return m_displayHeight; }
    bool IsSmallScreen() const { return m_displayHeight < MID_SCREEN_HEIGHT; }

    /// On a small display, has every `ScaleableGraphicalElement` of the scene enlarge its area, shown or not. The
    /// window does this once for each scene that it starts.
    void upscaleScene(QObject& scene) const;

private:
    float m_displayHeight;
};

} // namespace lumetra
