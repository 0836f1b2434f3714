#pragma once

#include "model/elements/ElementOfKind.h"

namespace lumetra {

/// Carries a change of the board settings through actions and snippets; an absent value is no change. It never
/// enters the store and refuses the operations of the board with a `NotImplementedError`.
class SettingsElement final : public ElementOfKind<SettingsElement, PCBElement, ElementKind::SettingsElement> {
public:
    explicit SettingsElement(std::optional<int> complexityLevel = {}, std::optional<float> boardWidth = {},
                             std::optional<float> boardHeight = {}, std::optional<float> rasterSize = {});

    std::optional<int> complexityLevel;
    std::optional<float> boardWidth;
    std::optional<float> boardHeight;
    std::optional<float> rasterSize;

    SettingsElement& reset(std::optional<int> newComplexityLevel, std::optional<float> newBoardWidth,
                           std::optional<float> newBoardHeight, std::optional<float> newRasterSize);
    ElementList getAsList() { return {shared_from_this()}; }
    /// Gives the board and the editor settings the values that are present and usable. Nothing is recorded.
    void applyToBoard() const;

    void moveWithOffset(MetricCoord offsetVector) override;
    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    void rotate(MetricCoord centerCoord, float rotationAngle) override;
    std::optional<MetricCoord> getRelevantCoordForSnapping() const override;
    bool contains(MetricCoord coord) const override;
    std::optional<ContainerRectangle> containerRectangle() const override;
    LayerList getAffectedLayers() const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;

    void storedFields(StoredFields& fields) override;
};

} // namespace lumetra
