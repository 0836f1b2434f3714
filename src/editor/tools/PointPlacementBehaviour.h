#pragma once

#include "editor/tools/PlacementBehaviour.h"

namespace lumetra {

/// Places an element with one click, or where a finger is lifted.
class PointPlacementBehaviour : public PlacementBehaviour {
public:
    void Activate(MetricCoord coord) override;

    void MouseButtonDown(MetricCoord) override { place(); }
    void MouseMove(MetricCoord coord) override;

    void TouchDown(MetricCoord coord) override { MouseMove(coord); }
    void TouchStationary(MetricCoord coord) override { MouseMove(coord); }
    void TouchUp(MetricCoord coord) override;
    void Cancel() override { hidePreview(); }

protected:
    using PlacementBehaviour::PlacementBehaviour;

private:
    /// A pad needs a copper layer.
    bool isValid() const;
    void place();
};

class PadPlacementBehaviour final : public PointPlacementBehaviour {
public:
    PadPlacementBehaviour();
};

class SMDPadPlacementBehaviour final : public PointPlacementBehaviour {
public:
    SMDPadPlacementBehaviour();
};

class TextPlacementBehaviour final : public PointPlacementBehaviour {
public:
    TextPlacementBehaviour();
};

} // namespace lumetra
