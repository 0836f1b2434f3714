#pragma once

#include "model/elements/PinSelectionHolder.h"
#include "schematic/tools/SchematicBehaviourBase.h"
#include "schematic/tools/SectionDrag.h"

namespace lumetra {

/// The wire tool. A finger draws a wire in one stroke, from a pin or junction to another. A mouse draws it click by
/// click: a click on the bare sheet fixes a bend and connects the pins that the wire has passed over, and the wire may
/// also end on another wire. With either, dragging a wire moves its leg sideways and tapping it splits it at a new
/// junction. Every gesture is one undo step.
class PinConnectionBehaviour final : public SchematicBehaviourBase {
public:
    void Activate(MetricCoord coord) override;
    /// Drops a half-drawn wire.
    void Deactivate() override;

    void TouchDown(MetricCoord coord) override;
    void TouchMove(MetricCoord coord) override;
    void TouchUp(MetricCoord coord) override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void MouseButtonUp(MetricCoord coord) override;
    /// Bends the growing leg at its other corner.
    bool RightClick(MetricCoord coord) override;

    void Cancel() override;
    QString getRelatedButtonName() const override { return {}; }

private:
    bool isDrawing() const { return !m_fixedRoute.empty(); }
    void startWire(const PinSelectionHolder& start);
    void followPointer(MetricCoord coord);
    /// The preview from the fixed route to the point, by the bend of the wire's flag, or, towards the pin of `end`, by
    /// the way that the sheet picks itself.
    void extendTo(MetricCoord coord, const std::optional<PinSelectionHolder>& end);
    void continueWire(MetricCoord coord);
    void connectPassedPins(MetricCoord coord);
    /// Records the wire, unless it would end where it starts. The last bend is the sheet's choice, or, for a pin that
    /// the wire passes over on its way to a bend of the user's, as the preview showed it.
    void finishLineWithBreakpoint(const PinSelectionHolder& end, bool laysBend = true);
    void dropWire();
    /// The new junction, if the press was a tap that split the wire.
    std::optional<PinSelectionHolder> releaseSection(MetricCoord coord);

    /// The preview: the fixed route and a bend from there to the pointer.
    std::shared_ptr<Track> m_temporaryWire;
    CoordList m_fixedRoute;
    std::optional<SectionDrag> m_section;
};

} // namespace lumetra
