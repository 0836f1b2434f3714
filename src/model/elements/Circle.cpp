/*
 * Hit-tests, boxes, stores and draws rings and discs given by a center, a radius and a line width.
 * The line straddles the radius, so the outer edge lies at outerRadius, and the hit tests and the
 * drawings agree on that edge. Drawing goes through circleTag, which writes one SVG circle with
 * the paint it is handed.
 */
#include "model/elements/Circle.h"

#include "base/NumberText.h"
#include "model/json/StoredFields.h"
#include "model/store/PcbEditorSettings.h"
#include "model/svg/SvgFragment.h"

namespace lumetra {
namespace {

constexpr float DEFAULT_RADIUS = 5;

QString circleTag(MetricCoord center, float radius, const QString& paint) {
    return QString(R"(<circle cx="%1" cy="%2" r="%3" %4/>)")
        .arg(NumberText::general(center.x), NumberText::general(center.y), NumberText::general(radius), paint);
}

} // namespace

void CircleBasedObject::moveTo(MetricCoord center) {
    const ElementEdit edit(*this);
    centerCoord = center;
}

std::optional<ContainerRectangle> CircleBasedObject::containerRectangle() const {
    // The second argument is the full extent: radius 5 and width 1 give 11.
    return ContainerRectangle(centerCoord, 2 * outerRadius());
}

void CircleBasedObject::storedFields(StoredFields& fields) {
    fields.required("centerCoord", centerCoord);
    fields.add("radius", radius);
    // A ring of negative radius has no drawing, in SVG or in a Gerber file.
    fields.require(radius >= 0);
    LineBasedObject::storedFields(fields);
}

std::shared_ptr<Circle> Circle::makePrototype() {
    return std::make_shared<Circle>(MetricCoord(), DEFAULT_RADIUS, DEFAULT_WIDTH,
                                    PcbEditorSettings::Instance().ActiveLayer());
}

bool Circle::contains(MetricCoord coord) const {
    const float distance = coord.calculateDistance(centerCoord);
    // With radius 5 and width 1, distances from 4.5 to 5.5 hit. Once the width exceeds the
    // diameter, the lower bound is negative and the hole in the middle is gone.
    return layer.visible() && distance >= radius - width / 2 && distance <= outerRadius();
}

QString Circle::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    const auto color = SvgFragment::colorOf(layer, config);
    if (!color)
        return {};
    // SVG draws nothing for a radius of 0, where the board has a dot.
    if (radius == 0)
        return FilledCircle(centerCoord, radius, width, layer).toSvg(offset, config);
    return circleTag(
        centerCoord.add(offset), radius,
        QString(R"(style="fill:none" stroke="%1" stroke-width="%2")").arg(*color, NumberText::general(width)));
}

std::shared_ptr<FilledCircle> FilledCircle::makePrototype() {
    return std::make_shared<FilledCircle>(MetricCoord(), DEFAULT_RADIUS, DEFAULT_WIDTH,
                                          PcbEditorSettings::Instance().ActiveLayer());
}

bool FilledCircle::contains(MetricCoord coord) const {
    return layer.visible() && coord.calculateDistance(centerCoord) < outerRadius();
}

QString FilledCircle::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    const auto color = SvgFragment::colorOf(layer, config);
    // There is no stroke, so the radius takes in the line's outer half: 5 with width 1 is drawn as
    // 5.5.
    return color ? circleTag(centerCoord.add(offset), outerRadius(), QString(R"(style="fill:%1")").arg(*color))
                 : QString();
}

} // namespace lumetra
