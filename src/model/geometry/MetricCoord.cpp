#include "model/geometry/MetricCoord.h"

#include "base/NumberText.h"
#include "base/TextFormat.h"
#include "model/geometry/ContainerRectangle.h"
#include "model/geometry/GeometricHelper.h"
#include "model/geometry/MathLogic.h"
#include "model/geometry/VectorLogic.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {
namespace {

constexpr int GERBER_DECIMALS = 4;
constexpr int EXCELLON_DECIMALS = 3;

/// What a command adds after a coordinate word, at most.
constexpr qsizetype COMMAND_ROOM = 8;

/// Each coordinate after its letter, with three integer digits and without a decimal point. The word has room for the
/// command that follows it, so that adding that allocates nothing.
QString coordinateWord(char xLetter, char yLetter, MetricCoord point, int decimals) {
    // Each letter and number alone fits in the string's own buffer.
    std::string x(1, xLetter);
    NumberText::appendFixedDigits(x, point.x, decimals, 3);
    std::string y(1, yLetter);
    NumberText::appendFixedDigits(y, point.y, decimals, 3);
    // Both are plain ASCII, so each character widens as it stands.
    QString word(qsizetype(x.size() + y.size()) + COMMAND_ROOM, Qt::Uninitialized);
    char16_t* const first = reinterpret_cast<char16_t*>(word.data());
    const char16_t* const last = std::copy(y.begin(), y.end(), std::copy(x.begin(), x.end(), first));
    word.truncate(last - first);
    return word;
}

} // namespace

bool MetricCoord::isEqual(MetricCoord other) const {
    return MathLogic::isEqual(x, other.x) && MathLogic::isEqual(y, other.y);
}

MetricCoord MetricCoord::rotateAroundCenterPoint(MetricCoord center, float angle) const {
    return fromVector2(VectorLogic::RotateAroundPointWithDegree(center.AsVector2(), AsVector2(), angle));
}

MetricCoord MetricCoord::toRaster() const {
    return toRaster(PcbEditorSettings::Instance().RasterSize());
}

MetricCoord MetricCoord::toRaster(float rasterSizeInMM) const {
    return MetricCoord{std::nearbyint(x / rasterSizeInMM), std::nearbyint(y / rasterSizeInMM)}.multiply(rasterSizeInMM);
}

float MetricCoord::calculateDistance(MetricCoord other) const {
    return VectorLogic::GetDistance(AsVector2(), other.AsVector2());
}

MetricCoord MetricCoord::chooseNearest(MetricCoord mc1, MetricCoord mc2) const {
    return calculateDistance(mc1) < calculateDistance(mc2) ? mc1 : mc2;
}

MetricCoord MetricCoord::chooseFarthest(MetricCoord mc1, MetricCoord mc2) const {
    return calculateDistance(mc1) > calculateDistance(mc2) ? mc1 : mc2;
}

bool MetricCoord::isInside(const ContainerRectangle& rectangle) const {
    return rectangle.Contains(*this);
}

float MetricCoord::getDistanceFromLineDefinedByTwoPoints(MetricCoord m1, MetricCoord m2) const {
    const auto [dx, dy] = m2.minus(m1);
    return std::abs(dy * x - dx * y + m2.x * m1.y - m2.y * m1.x) / std::sqrt(dy * dy + dx * dx);
}

float MetricCoord::getSignedDistanceFromLineDefinedByTwoPoints(MetricCoord m1, MetricCoord m2) const {
    return getDistanceFromLineDefinedByTwoPoints(m1, m2) * float(GeometricHelper::orientation(m1, *this, m2));
}

MetricCoord MetricCoord::getNormalVectorLineDefinedByTwoPoints(MetricCoord m1, MetricCoord m2) const {
    const auto side = float(GeometricHelper::orientation(m1, *this, m2));
    const MetricCoord normal = m2.rotateAroundCenterPoint(m1, side * 90).minus(m1);
    return normal.multiply(getDistanceFromLineDefinedByTwoPoints(m1, m2) / m1.calculateDistance(m2));
}

MetricCoord MetricCoord::normalizedVector() const {
    const float length = asVectorLength();
    return {x / length, y / length};
}

float MetricCoord::calculateAngleInDegreeWithScalarProduct(MetricCoord v) const {
    // Rounding can take the cosine of parallel vectors just past 1.
    const double cosine = std::clamp((x * v.x + y * v.y) / (asVectorLength() * v.asVectorLength()), -1.0f, 1.0f);
    return MathLogic::RadianToDegree(float(std::acos(cosine)));
}

QString MetricCoord::toString() const {
    return "coord{ x:" + NumberText::fixed(x, 2) + " y:" + NumberText::fixed(y, 2) + "}";
}

QString MetricCoord::ToString() const {
    return formatText("X: {0}, Y: {1}", x, y);
}

QString MetricCoord::getAsGerberString(bool isArcOffset) const {
    return coordinateWord(isArcOffset ? 'I' : 'X', isArcOffset ? 'J' : 'Y', *this, GERBER_DECIMALS);
}

QString MetricCoord::getAsExcellonString() const {
    return coordinateWord('X', 'Y', *this, EXCELLON_DECIMALS);
}

} // namespace lumetra
