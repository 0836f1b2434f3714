/*
 * The outlined and the filled circle share one sequence of press, move and release; they differ in
 * prototype, button name and log tag.
 */
#pragma once

#include "editor/tools/PlacementBehaviour.h"

namespace lumetra {

/// Draws a circle: the press gives the centre, the release the radius.
class CirclePlacementBehaviour : public PlacementBehaviour {
public:
    CirclePlacementBehaviour();

    void Activate(MetricCoord coord) override;
    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void MouseButtonUp(MetricCoord coord) override;
    void Cancel() override;

protected:
    using PlacementBehaviour::PlacementBehaviour;
    // Called on activation rather than in the constructor, where an override would not yet take
    // effect.
    virtual const char* logTag() const { return "CirclePlacementBheaviour"; }

private:
    // Set from the press until the release or a cancel.
    std::optional<MetricCoord> m_center;
};

class FilledCirclePlacementBehaviour final : public CirclePlacementBehaviour {
public:
    FilledCirclePlacementBehaviour();

protected:
    const char* logTag() const override { return "FilledCirclePlacementBheaviour"; }
};

} // namespace lumetra
