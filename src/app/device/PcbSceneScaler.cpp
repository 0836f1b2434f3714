/*
 * Works out the display's height in centimetres once, on construction, and enlarges a scene's
 * elements if it is below MID_SCREEN_HEIGHT. For example, 720 pixels at 240 dpi are 3 inches or
 * 7.62 cm, which counts as small.
 */
#include "app/device/PcbSceneScaler.h"

#include "app/device/ScaleableGraphicalElement.h"
#include "base/PcbLog.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PcbLoginSceneScaler";
constexpr float CM_PER_INCH = 2.54f;

// Both limits are accepted, and NaN fails the comparisons and becomes 150.
float plausibleDpi(float dpi) {
    if (dpi >= 25 && dpi <= 1000)
        return dpi;
    PcbLog::d(LOGTAG, "detected dpi is abnormal ({0}), setting it to 150dpi", dpi);
    return 150;
}

} // namespace

PcbSceneScaler::PcbSceneScaler(const DisplayMetrics& displayMetrics)
    : m_displayHeight(float(displayMetrics.getHeightPixels()) / plausibleDpi(displayMetrics.getYDPI()) * CM_PER_INCH) {
    PcbLog::d(LOGTAG, "Current display height: {0} cm", m_displayHeight);
    if (IsSmallScreen())
        PcbLog::d(LOGTAG, "screen height: {0}, upscaling needed!", displayMetrics.getHeightPixels());
}

void PcbSceneScaler::upscaleScene(QObject& scene) const {
    if (!IsSmallScreen())
        return;
    // findChildren() searches the whole tree of QObject children, not just the first level.
    for (ScaleableGraphicalElement* element : scene.findChildren<ScaleableGraphicalElement*>())
        element->upscaleScalableElement();
}

} // namespace lumetra
