#pragma once

#include "editor/actions/LiveEdit.h"
#include "model/elements/Track.h"

namespace lumetra {

/// A press on a wire, which moves the leg under it sideways. Destroying it unfinished puts the leg back.
class SectionDrag {
public:
    /// Within `tapDistance` of the press, the pointer has not moved.
    SectionDrag(const Track& wire, MetricCoord press, float tapDistance)
        : m_wireUuid(wire.uuid), m_press(press), m_tapDistance(tapDistance) {}

    /// Null when a collaborator has deleted it.
    std::shared_ptr<Track> wire() const;
    MetricCoord press() const { return m_press; }
    bool isTap(MetricCoord coord) const { return m_press.calculateDistance(coord) < m_tapDistance; }

    void moveTo(MetricCoord coord);
    void finish();

private:
    QString m_wireUuid;
    MetricCoord m_press;
    float m_tapDistance;
    LiveEdit m_edit{EditorType::SCHEMATIC_EDITOR};
};

} // namespace lumetra
