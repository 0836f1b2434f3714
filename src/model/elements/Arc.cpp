/*
 * Moves, boxes, hit-tests, stores and draws arcs, which are held as a wire with two optional ends
 * and an angle. Moves, turns and mirrors go through transformEnds, which leaves the angle alone
 * and skips a missing end. Hit tests are left to ArcGeometricHelper once the layer is known to be
 * visible. For export, pathData turns the wire into SVG path data and pathOf wraps it in a stroked
 * path, to which a filled arc adds a fill and its chord.
 */
#include "model/elements/Arc.h"

#include "base/NumberText.h"
#include "model/geometry/ArcGeometricHelper.h"
#include "model/json/StoredFields.h"
#include "model/store/PcbEditorSettings.h"
#include "model/svg/SvgFragment.h"

namespace lumetra {
namespace {

// Both ends are dereferenced unchecked, so callers test isComplete first.
QString pathData(const Wire& wire, MetricCoord offset) {
    const QString start = SvgFragment::pointText(wire.start->add(offset), ' ');
    const QString end = SvgFragment::pointText(wire.end->add(offset), ' ');
    // Renderers miss the end of an arc whose radius is huge.
    if (wire.isStraight())
        return QString("M%1 L%2").arg(start, end);
    // The two flags after the radii and the 0 are large-arc and sweep: an angle of -270 gives 1
    // and 0, one of 90 gives 0 and 1.
    return QString("M%1 A%2 %2 0 %3 %4 %5")
        .arg(start, NumberText::general(wire.calculateCircleRadius()), std::abs(wire.angle) > 180 ? "1" : "0",
             wire.angle > 0 ? "1" : "0", end);
}

// A style must end in a space, because the next attribute follows it directly. A fill given there
// wins over the fill attribute, as CSS outranks presentation attributes.
QString pathOf(const ArcBasedObject& arc, MetricCoord offset, const QString& color, const QString& style = {}) {
    return QString(R"(<path d="%1" stroke="%2" stroke-width="%3" %4stroke-linecap="round" fill="none"/>)")
        .arg(pathData(arc.wire, offset), color, NumberText::general(arc.width), style);
}

} // namespace

void ArcBasedObject::transformEnds(const auto& transform) {
    const ElementEdit edit(*this);
    for (std::optional<MetricCoord>* end : {&wire.start, &wire.end}) {
        if (*end)
            *end = transform(**end);
    }
}

void ArcBasedObject::moveWithOffset(MetricCoord offsetVector) {
    transformEnds([&](MetricCoord end) { return end.add(offsetVector); });
}

void ArcBasedObject::mirrorVertical(MetricCoord centerCoord) {
    // Spans the swap as well, since the edit inside transformEnds has ended by then.
    const ElementEdit edit(*this);
    transformEnds([&](MetricCoord end) { return end.mirrorVertical(centerCoord.y); });
    std::swap(wire.start, wire.end);
}

void ArcBasedObject::mirrorHorizontal(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    transformEnds([&](MetricCoord end) { return end.mirrorHorizontal(centerCoord.x); });
    std::swap(wire.start, wire.end);
}

void ArcBasedObject::rotate(MetricCoord centerCoord, float rotationAngle) {
    transformEnds([&](MetricCoord end) { return end.rotateAroundCenterPoint(centerCoord, rotationAngle); });
}

std::optional<ContainerRectangle> ArcBasedObject::containerRectangle() const {
    if (wire.isComplete() && !layer.visible())
        return ContainerRectangle(*wire.start, *wire.end).grow(width / 2);
    return hitBox();
}

// Ignores the layer's visibility, which contains tests for itself.
std::optional<ContainerRectangle> ArcBasedObject::hitBox() const {
    const auto line = wire.bounds();
    return line ? std::optional(line->grow(width / 2)) : std::nullopt;
}

void ArcBasedObject::storedFields(StoredFields& fields) {
    fields.required("_wire", wire);
    LineBasedObject::storedFields(fields);
}

std::shared_ptr<Arc> Arc::makePrototype() {
    return std::make_shared<Arc>(DEFAULT_WIDTH, PcbEditorSettings::Instance().ActiveLayer());
}

bool Arc::contains(MetricCoord coord) const {
    return layer.visible() && ArcGeometricHelper::isPointInsideArc(wire, width, coord);
}

QString Arc::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    const auto color = SvgFragment::colorOf(layer, config);
    return color && wire.isComplete() ? pathOf(*this, offset, *color) : QString();
}

std::shared_ptr<FilledArc> FilledArc::makePrototype() {
    return std::make_shared<FilledArc>(DEFAULT_WIDTH, PcbEditorSettings::Instance().ActiveLayer());
}

bool FilledArc::contains(MetricCoord coord) const {
    return layer.visible() && ArcGeometricHelper::isPointInsideFilledArc(wire, width, coord);
}

QString FilledArc::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    const auto color = SvgFragment::colorOf(layer, config);
    if (!color || !wire.isComplete())
        return {};
    // SVG closes an open path for filling but not for stroking, so the chord gets a line of its
    // own.
    const QString chord =
        SvgFragment::pointText(wire.start->add(offset)) + ' ' + SvgFragment::pointText(wire.end->add(offset)) + ' ';
    return pathOf(*this, offset, *color, QString(R"(style="fill:%1" )").arg(*color)) +
           SvgFragment::strokedPolyline(chord, *color, width);
}

} // namespace lumetra
