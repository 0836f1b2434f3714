#pragma once

#include "editor/actions/LiveEdit.h"
#include "editor/tools/BehaviourBase.h"

namespace lumetra {

/// Selects by tap or band, drags the selection, and drags single points of a selected track or outline. A drag shows
/// at once and is recorded at the release.
class SelectionBehaviour : public BehaviourBase {
public:
    void Activate(MetricCoord coord) override;
    void Deactivate() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void MouseButtonUp(MetricCoord coord) override;

    void TouchDown(MetricCoord coord) override { MouseButtonDown(coord); }
    void TouchMove(MetricCoord coord) override { MouseMove(coord); }
    void TouchUp(MetricCoord coord) override { MouseButtonUp(coord); }
    void Cancel() override;

    QString getRelatedButtonName() const override;

    /// Selected elements come first; otherwise a top-level element, which may be a group.
    static ElementPtr GetItemAtCoord(MetricCoord coord);
    /// The top-level elements whose boxes overlap the area.
    static ElementList GetAllItemsInContainer(const ContainerRectangle& area);

private:
    ElementPtr clickedElement() const;
    void pick(const ElementPtr& element, MetricCoord coord);
    void grabPoint(const ElementPtr& element, MetricCoord coord);
    void dragTo(MetricCoord coord);
    void finishDrag();
    void selectBand(MetricCoord end);
    void showContextToolbarAt(const PCBElement& element) const;

    /// Where the press is; nothing without one.
    std::optional<MetricCoord> m_start;
    /// Empty for a press on the bare board.
    QString m_clickedUuid;
    std::optional<int> m_selectedBreakPoint;
    /// How far the drag has moved things.
    MetricCoord m_offset;
    /// Present while the press drags.
    std::optional<LiveEdit> m_drag;
};

} // namespace lumetra
