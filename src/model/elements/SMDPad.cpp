/*
 * A pad whose copper shape carries a layer of its own beside the pad's. Construction, `setLayer`
 * and `resetForCopy` bring the two into line, and drawing goes by the pad's. Place and angle come
 * from the base, and are handed to the shape whenever it is hit-tested, measured or drawn.
 */
#include "model/elements/SMDPad.h"

#include "model/json/StoredFields.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

SMDPad::SMDPad(MetricCoord position, float rotation, PCBLayer layer, PositionableBasicShape shape)
    : ElementOfKind(position, rotation), layer(layer), shape(shape) {
    // The parameter hides the member of the same name, so without `this->` only the argument would
    // change.
    this->shape.layer = layer;
}

std::shared_ptr<SMDPad> SMDPad::makePrototype() {
    const PCBLayer layer = PcbEditorSettings::Instance().ActiveLayer();
    return std::make_shared<SMDPad>(MetricCoord(), 0, layer,
                                    PositionableBasicShape(layer, 0.8f, 1.27f, ShapeType::Rectangular));
}

void SMDPad::mirrorVertical(MetricCoord centerCoord) {
    // Held here as well, since the shape changes after the base call has returned.
    const ElementEdit edit(*this);
    ConnectablePcbElement::mirrorVertical(centerCoord);
    shape.mirrorVertical();
}

void SMDPad::mirrorHorizontal(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    ConnectablePcbElement::mirrorHorizontal(centerCoord);
    shape.mirrorHorizontal();
}

bool SMDPad::contains(MetricCoord coord) const {
    // A pad on a hidden layer cannot be hit, though `containerRectangle` still gives its extent.
    return layer.visible() && shape.contains(position, rotation, coord);
}

std::optional<ContainerRectangle> SMDPad::containerRectangle() const {
    return shape.containerRectangle(position, rotation);
}

void SMDPad::setLayer(PCBLayer newLayer) {
    const ElementEdit edit(*this);
    layer = shape.layer = newLayer;
}

QString SMDPad::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    // A stored shape may name another layer; the pad's counts.
    PositionableBasicShape copper = shape;
    copper.layer = layer;
    return copper.toSvg(config, position.add(offset), rotation);
}

void SMDPad::storedFields(StoredFields& fields) {
    fields.required("_layer", layer);
    fields.required("_shape", shape);
    ConnectablePcbElement::storedFields(fields);
    fields.flag("_noMaskOpening", noMaskOpening);
    fields.flag("_noPaste", noPaste);
}

void SMDPad::resetForCopy() {
    ConnectablePcbElement::resetForCopy();
    // A shape read from storage may name another layer, so a copy is realigned to its pad.
    shape.layer = layer;
}

} // namespace lumetra
