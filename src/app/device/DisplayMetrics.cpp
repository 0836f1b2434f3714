/*
 * Measures a display in physical pixels, dots per inch and inches, and writes the figures as JSON.
 * The default constructor passes the primary screen's values to the other one, where both dpi
 * values go through knownDpi(), so the inch getters do not divide by zero.
 */
#include "app/device/DisplayMetrics.h"

#include "base/NumberText.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace lumetra {

namespace {

float knownDpi(float dpi) {
    constexpr float ASSUMED_DPI = 160;
    return std::isfinite(dpi) && dpi > 0 ? dpi : ASSUMED_DPI;
}

DisplayMetrics primaryScreenMetrics() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the result is 0 pixels at the assumed 160 dpi, with a density of 1.
    if (!screen)
        return {QSize(0, 0), 0, 0};
    // Qt gives size and dpi in device-independent pixels, so both are multiplied: 1280x720 at 96
    // dpi and ratio 1.5 becomes 1920x1080 at 144 dpi.
    const qreal density = screen->devicePixelRatio();
    return {screen->size() * density, float(screen->physicalDotsPerInchX() * density),
            float(screen->physicalDotsPerInchY() * density), float(density)};
}

/// Without the noise digits that widening a float would add.
double jsonNumber(float value) {
    return NumberText::parseDouble(NumberText::general(value)).value_or(0);
}

} // namespace

DisplayMetrics::DisplayMetrics() : DisplayMetrics(primaryScreenMetrics()) {}

DisplayMetrics::DisplayMetrics(QSize pixels, float xdpi, float ydpi, float density)
    : m_pixels(pixels), m_xdpi(knownDpi(xdpi)), m_ydpi(knownDpi(ydpi)), m_density(density) {}

float DisplayMetrics::getCalculatedScaleFactor() const {
    // Gives 1 at 96 dpi and 2 at 332 dpi, as 236 / 236 + 1. The distance is absolute, so 72 dpi
    // gives about 1.1.
    return std::abs(getGreaterDpi() - FACTOR_1_DPI) / FACTOR_CONVERSION_RATIO + 1;
}

json::object DisplayMetrics::getMetrics() const {
    return {{"width_px", getWidthPixels()},
            {"height_px", getHeightPixels()},
            {"xdpi", jsonNumber(m_xdpi)},
            {"ydpi", jsonNumber(m_ydpi)},
            {"width_inch", jsonNumber(getWidthInches())},
            {"height_inch", jsonNumber(getHeightInches())},
            {"density", jsonNumber(m_density)},
            {"scale_factor_calculated", jsonNumber(getCalculatedScaleFactor())}};
}

QString DisplayMetrics::getMetricsAsString() const {
    return QString::fromUtf8(JsonUtil::serialize(getMetrics()));
}

} // namespace lumetra
