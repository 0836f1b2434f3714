/*
 * Turns the height of a display into a scale for editor controls and a caret width. The
 * constructor measures the primary screen once, and everything else is worked out on demand from
 * `displayHeightInCentimeters` and `designHeight`, with no cached result. Without a primary screen
 * the height stays 0, which counts as a small display.
 */
#include "view/render/PcbEditorScaler.h"

#include "base/PcbLog.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "PcbEditorScaler";
constexpr float SMALL_SCREEN_HEIGHT = 7;
constexpr float MID_SCREEN_HEIGHT = 14;
constexpr float DEFAULT_SCREEN_HEIGHT_IN_PIXEL = 1080;

struct SizeClass {
    float targetHeight;
    int caretWidth;
};

// Both bounds are exclusive: 6.9 cm gives 1080 and a caret of 3, exactly 7 cm gives 918 and 2, and
// exactly 14 cm gives 702 and 1.
SizeClass sizeClassOf(float centimeters) {
    if (centimeters < SMALL_SCREEN_HEIGHT)
        return {DEFAULT_SCREEN_HEIGHT_IN_PIXEL, 3};
    if (centimeters < MID_SCREEN_HEIGHT)
        return {918, 2};
    return {702, 1};
}

void detectDisplays() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    PcbLog::d(LOGTAG, "Found {0} display(s)", screens.size());
    for (const QScreen* screen : screens) {
        const QSize rendering = screen->size() * screen->devicePixelRatio();
        PcbLog::d(LOGTAG, "{0} x {1}, rendering resolution: {2} x {3}, {4} dpi", screen->size().width(),
                  screen->size().height(), rendering.width(), rendering.height(), screen->physicalDotsPerInch());
    }
}

} // namespace

PcbEditorScaler::PcbEditorScaler(QObject* parent) : QObject(parent) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        PcbLog::d(LOGTAG, "Current display width: {0} cm",
                  toCentimeters(screen->size().width(), screen->physicalDotsPerInchX()));
        displayHeightInCentimeters = toCentimeters(screen->size().height(), screen->physicalDotsPerInchY());
        PcbLog::d(LOGTAG, "Current display height: {0} cm", displayHeightInCentimeters);
    }
    detectDisplays();
    connect(this, &PcbEditorScaler::changed, this, [this] { PcbLog::d(LOGTAG, "applying scale: {0}", scaling()); });
}

float PcbEditorScaler::toCentimeters(double pixels, double dpi) {
    // Written as a negated range so that NaN, which fails every comparison, also ends up at 150.
    if (!(dpi >= 25 && dpi <= 1000)) {
        PcbLog::d(LOGTAG, "detected dpi is abnormal ({0}), setting it to 150dpi", dpi);
        dpi = 150;
    }
    // For example, 600 pixels at 300 dpi are 2 inches, or 5.08 cm.
    return float(pixels / dpi * 2.54);
}

float PcbEditorScaler::scaling() const {
    // A 10 cm display with a design height of 540 gives 918 / 540 = 1.7. The test also keeps the
    // unset height of 0 from being a divisor.
    return designHeight > 0 ? sizeClassOf(displayHeightInCentimeters).targetHeight / designHeight : 1;
}

int PcbEditorScaler::caretWidth() const {
    return sizeClassOf(displayHeightInCentimeters).caretWidth;
}

} // namespace lumetra
