#pragma once

#include "model/elements/ElementFwd.h"
#include "schematic/tools/SchematicBehaviourBase.h"

namespace lumetra {

/// Carries a part as a preview, and places a copy of it at every click, or where a finger is lifted.
class SchematicElementPlaceMentBehaviour final : public SchematicBehaviourBase {
public:
    explicit SchematicElementPlaceMentBehaviour(std::shared_ptr<ElementGroup> part = {}) : m_part(std::move(part)) {}

    const std::shared_ptr<ElementGroup>& ElementToPlacement() const { return m_part; }
    void rotateTemporaryElement();
    void mirrorTemporaryElement();

    void Activate(MetricCoord coord) override;
    void Deactivate() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void TouchDown(MetricCoord coord) override { MouseMove(coord); }
    void TouchMove(MetricCoord coord) override { MouseMove(coord); }
    void TouchUp(MetricCoord coord) override { MouseButtonDown(coord); }
    bool RightClick(MetricCoord) override;

    QString getRelatedButtonName() const override { return {}; }

private:
    std::shared_ptr<ElementGroup> m_part;
};

} // namespace lumetra
