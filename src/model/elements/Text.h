#pragma once

#include "model/elements/ElementOfKind.h"
#include "model/elements/PositionablePcbElement.h"
#include "model/font/TextLayout.h"

namespace lumetra {

/// A line of text on one layer. It is measured by its glyphs, whether or not it has been drawn.
class Text final : public ElementOfKind<Text, PositionablePcbElement, ElementKind::Text> {
public:
    /// The corner of the text that lies on its position.
    enum class Alignment { BottomLeft, TopLeft };

    Text() = default;
    Text(MetricCoord position, float rotation, float textSize, QString textString, bool mirrored, PCBLayer layer,
         std::optional<Alignment> textAlignmentOption = {});
    static std::shared_ptr<Text> makePrototype();

    float textSize = 0;
    QString textString;
    /// Left to right within the text's own frame.
    bool mirrored = false;
    PCBLayer layer;
    /// For the labels of the view; neither stored nor copied.
    std::optional<Alignment> textAlignmentOption;

    /// The letters as the screen shows them and the Gerber files hold them.
    TextLayout layout() const;
    bool areAllParamsTheSame(const Text& textToCompare) const;

    /// The size, the y and the rotation in a drawing whose y runs downwards.
    static double translateTextSize(double size) { return size * 1.06; }
    static double translateYPosition(double y, double newTextSize) { return -(y + newTextSize * 0.18); }
    static double translateRotationAngle(double rotation) { return -rotation; }

    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    bool contains(MetricCoord coord) const override { return layer.visible() && layout().contains(coord); }
    /// Nothing for a blank text.
    std::optional<ContainerRectangle> containerRectangle() const override { return layout().bounds(); }

    LayerList getAffectedLayers() const override { return layer.isValid() ? LayerList{layer} : LayerList(); }
    bool isOnLayer(PCBLayer other) const override { return layer.isValid() && layer == other; }
    void setLayer(PCBLayer newLayer) override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;

    void storedFields(StoredFields& fields) override;

protected:
    void resetForCopy() override { textAlignmentOption.reset(); }
};

} // namespace lumetra
