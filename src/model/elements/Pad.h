#pragma once

#include "model/elements/BasicShape.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/ElementOfKind.h"

#include <array>

namespace lumetra {

/// A through-hole pad: a drill with copper round it.
class Pad final : public ElementOfKind<Pad, ConnectablePcbElement, ElementKind::Pad> {
public:
    Pad() = default;
    /// The shapes keep their own layers.
    Pad(MetricCoord position, float rotation, bool isMultiLayer, PCBLayer layer, Hole hole,
        PositionableBasicShape shape1, PositionableBasicShape middleShape, PositionableBasicShape shape2);
    static std::shared_ptr<Pad> makePrototype();

    bool isMultiLayer = false;
    /// Write it with `setLayer`, which takes the copper along.
    PCBLayer layer;
    Hole hole;
    PositionableBasicShape shape1;
    PositionableBasicShape middleShape;
    PositionableBasicShape shape2;
    /// The solder mask covers it: its mask file has no opening here.
    bool noMaskOpening = false;

    std::array<PositionableBasicShape*, 3> ShapesInProperOrder() { return {&shape1, &middleShape, &shape2}; }
    std::array<const PositionableBasicShape*, 3> ShapesInProperOrder() const {
        return {&shape1, &middleShape, &shape2};
    }

    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    /// The hole is hit even when the copper is hidden.
    bool contains(MetricCoord coord) const override;
    std::optional<ContainerRectangle> containerRectangle() const override;

    LayerList getAffectedLayers() const override { return layer.isValid() ? LayerList{layer} : LayerList(); }
    bool isOnLayer(PCBLayer other) const override { return layer.isValid() && layer == other; }
    void setLayer(PCBLayer newLayer) override;

    /// The copper only, a line for each shape.
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;
    QString holeToSvg(MetricCoord offset, const ExporterConfig& config) const;

    void storedFields(StoredFields& fields) override;

protected:
    void resetForCopy() override;
};

} // namespace lumetra
