#pragma once

#include "editor/actions/LiveEdit.h"
#include "model/elements/ElementFwd.h"
#include "schematic/tools/SchematicBehaviourBase.h"

#include <QTimer>

namespace lumetra {

/// Selects by tap or box, and drags the selected parts in whole grid steps with their wires following. A drag shows at
/// once, its wires laid without a search, and is recorded at the release, where the wires are searched for once. Where
/// the pointer rests, they are searched for there too.
class SchematicSelectionBehaviour final : public SchematicBehaviourBase {
public:
    /// How long the pointer rests before the wires are searched for.
    static constexpr int REST_MS = 250;

    SchematicSelectionBehaviour();

    /// Clears the selection.
    void Deactivate() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void MouseButtonUp(MetricCoord coord) override;
    void TouchDown(MetricCoord coord) override { MouseButtonDown(coord); }
    void TouchMove(MetricCoord coord) override { MouseMove(coord); }
    void TouchUp(MetricCoord coord) override { MouseButtonUp(coord); }
    void Cancel() override;
    bool RightClick(MetricCoord) override { return true; }

    QString getRelatedButtonName() const override { return "bt_select"; }

private:
    void dragTo(MetricCoord coord);
    /// From where the drag started.
    void moveBy(MetricCoord offset);
    /// Lays the wires of the drag where it is with a search, once.
    void searchWires();
    void select(const ElementList& elements) const;

    /// Nothing without a press.
    std::optional<MetricCoord> m_coordClickedOnStart;
    /// Empty for a press on the bare sheet.
    QString m_clickedUuid;
    /// How far the drag has moved the selection.
    MetricCoord m_previousOffset;
    /// Present while the press is on a selected part or junction.
    std::optional<LiveEdit> m_drag;
    /// The offset at which the wires were last searched for.
    std::optional<MetricCoord> m_searchedOffset;
    QTimer m_rest;
};

} // namespace lumetra
