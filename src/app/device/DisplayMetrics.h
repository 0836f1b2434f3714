#pragma once

#include "base/Json.h"

#include <QSize>

namespace lumetra {

/// A display's size and density at one moment.
class DisplayMetrics {
public:
    static constexpr float FACTOR_1_DPI = 96;
    static constexpr float FACTOR_CONVERSION_RATIO = 236;

    /// The primary screen.
    DisplayMetrics();
    /// A dpi of 0 means that the system does not know.
    DisplayMetrics(QSize pixels, float xdpi, float ydpi, float density = 1);

    int getWidthPixels() const { return m_pixels.width(); }
    int getHeightPixels() const { return m_pixels.height(); }
    float getXDPI() const { return m_xdpi; }
    float getYDPI() const { return m_ydpi; }
    float getWidthInches() const { return float(getWidthPixels()) / m_xdpi; }
    float getHeightInches() const { return float(getHeightPixels()) / m_ydpi; }
    /// Pixels for each unit of a layout.
    float getDensity() const { return m_density; }

    float getGreaterDpi() const { return std::max(m_xdpi, m_ydpi); }
    float getCalculatedScaleFactor() const;

    json::object getMetrics() const;
    QString getMetricsAsString() const;

private:
    QSize m_pixels;
    float m_xdpi;
    float m_ydpi;
    float m_density;
};

} // namespace lumetra
