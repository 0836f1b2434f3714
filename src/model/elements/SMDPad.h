#pragma once

#include "model/elements/BasicShape.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/ElementOfKind.h"

namespace lumetra {

/// A surface-mount pad: copper on one layer.
class SMDPad final : public ElementOfKind<SMDPad, ConnectablePcbElement, ElementKind::SMDPad> {
public:
    SMDPad() = default;
    /// The shape takes the pad's layer.
    SMDPad(MetricCoord position, float rotation, PCBLayer layer, PositionableBasicShape shape);
    static std::shared_ptr<SMDPad> makePrototype();

    /// Write it with `setLayer`, which takes the shape along.
    PCBLayer layer;
    PositionableBasicShape shape;
    /// The solder mask covers it: its mask file has no opening here.
    bool noMaskOpening = false;
    /// Its paste file has none here, as for a pad whose paste is drawn as separate windows.
    bool noPaste = false;

    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    bool contains(MetricCoord coord) const override;
    std::optional<ContainerRectangle> containerRectangle() const override;

    LayerList getAffectedLayers() const override { return layer.isValid() ? LayerList{layer} : LayerList(); }
    bool isOnLayer(PCBLayer other) const override { return layer.isValid() && layer == other; }
    void setLayer(PCBLayer newLayer) override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;

    void storedFields(StoredFields& fields) override;

protected:
    void resetForCopy() override;
};

} // namespace lumetra
