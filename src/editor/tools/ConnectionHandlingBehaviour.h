#pragma once

#include "editor/tools/BehaviourBase.h"

namespace lumetra {

/// Joins two pads, picked one after the other, by a rubber wire: a track that has links but no copper.
class ConnectionHandlingBehaviour final : public BehaviourBase {
public:
    void Deactivate() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;

    void TouchDown(MetricCoord coord) override { MouseButtonDown(coord); }
    void TouchMove(MetricCoord coord) override { MouseMove(coord); }

    QString getRelatedButtonName() const override { return "bt_rubberwire"; }

private:
    /// Null while none is picked, and when it has been deleted since.
    std::shared_ptr<ConnectablePcbElement> firstPad() const;

    QString m_firstPadUuid;
};

} // namespace lumetra
