#include "model/elements/Pad.h"

#include "base/TextFormat.h"
#include "model/elements/PadCopper.h"
#include "model/json/StoredFields.h"
#include "model/store/PcbEditorSettings.h"
#include "model/svg/Rgb.h"
#include "model/svg/SvgFragment.h"

namespace lumetra {

Pad::Pad(MetricCoord position, float rotation, bool isMultiLayer, PCBLayer layer, Hole hole,
         PositionableBasicShape shape1, PositionableBasicShape middleShape, PositionableBasicShape shape2)
    : ElementOfKind(position, rotation), isMultiLayer(isMultiLayer), layer(layer), hole(hole), shape1(shape1),
      middleShape(middleShape), shape2(shape2) {}

std::shared_ptr<Pad> Pad::makePrototype() {
    const PCBLayer layer = PcbEditorSettings::Instance().ActiveLayer();
    const PositionableBasicShape copper(layer, 2, 1, ShapeType::Rounded);
    return std::make_shared<Pad>(MetricCoord(), 0, false, layer, Hole(Hole::DEFAULT_DIAMETER), copper, copper, copper);
}

void Pad::mirrorVertical(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    ConnectablePcbElement::mirrorVertical(centerCoord);
    std::ranges::for_each(ShapesInProperOrder(), &PositionableBasicShape::mirrorVertical);
    hole.mirrorVertical();
}

void Pad::mirrorHorizontal(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    ConnectablePcbElement::mirrorHorizontal(centerCoord);
    std::ranges::for_each(ShapesInProperOrder(), &PositionableBasicShape::mirrorHorizontal);
    hole.mirrorHorizontal();
}

bool Pad::contains(MetricCoord coord) const {
    const auto isHit = [&](const PadCopper& copper) {
        return copper.layer.visible() && copper.shape->contains(position, rotation, coord);
    };
    return std::ranges::any_of(padCopper(*this, openBoardLevel()), isHit) || hole.contains(position, rotation, coord);
}

std::optional<ContainerRectangle> Pad::containerRectangle() const {
    ContainerRectangle box = hole.containerRectangle(position, rotation);
    for (const PositionableBasicShape* shape : ShapesInProperOrder())
        box = box.combineWith(shape->containerRectangle(position, rotation));
    return box;
}

void Pad::setLayer(PCBLayer newLayer) {
    const ElementEdit edit(*this);
    layer = newLayer;
    for (PositionableBasicShape* shape : ShapesInProperOrder())
        shape->layer = newLayer;
}

QString Pad::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    QString svg;
    for (const PadCopper& copper : padCopper(*this, openBoardLevel()))
        svg += copper.onLayer().toSvg(config, position.add(offset), rotation) + '\n';
    return svg;
}

QString Pad::holeToSvg(MetricCoord offset, const ExporterConfig& config) const {
    if (!SvgFragment::isExported(hole.layer, config))
        return {};
    const MetricCoord center = position.add(offset);
    const Color color = config.colored == config.inverted ? PCBColorPalette::ExportWhite : PCBColorPalette::ExportBlack;
    return formatText(R"(<circle cx="{0}" cy="{1}" r="{2}" style="fill:{3}"/>)", center.x, center.y, hole.width / 2,
                      Rgb::toHex(color));
}

void Pad::storedFields(StoredFields& fields) {
    fields.add("_isMultiLayer", isMultiLayer);
    fields.required("_layer", layer);
    fields.required("_hole", hole);
    fields.required("_shape1", shape1);
    fields.required("_middleShape", middleShape);
    fields.required("_shape2", shape2);
    ConnectablePcbElement::storedFields(fields);
    fields.flag("_noMaskOpening", noMaskOpening);
}

void Pad::resetForCopy() {
    ConnectablePcbElement::resetForCopy();
    hole.layer = PCBLayer::DRILLING;
}

} // namespace lumetra
