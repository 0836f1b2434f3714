#pragma once

#include "editor/tools/BehaviourBase.h"

#include <chrono>
#include <functional>

namespace lumetra {

/// A selection tool in which a finger that moves at once pans, and one that rests first drags or draws a band. It
/// takes the mouse calls, and no button starts it.
class SelectionTouchBehaviour final : public BehaviourBase {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::milliseconds DelayForDragMillis{150};
    static constexpr float MousemovementOffsetInPixel = 1;

    explicit SelectionTouchBehaviour(std::function<TimePoint()> clock = std::chrono::steady_clock::now)
        : m_clock(std::move(clock)) {}

    void Activate(MetricCoord coord) override;
    void Deactivate() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void MouseButtonUp(MetricCoord coord) override;
    void Cancel() override;

    QString getRelatedButtonName() const override { return "bt_zoom"; }

private:
    struct Press {
        MetricCoord start;
        QString clickedUuid;
        /// Of the press or of the last step of a pan.
        TimePoint time;
        MetricCoord offset;
        bool hasMoved = false;
        bool isPanning = false;
    };

    void drag(const ElementPtr& clicked, MetricCoord coord);
    void select(MetricCoord end) const;

    std::function<TimePoint()> m_clock;
    std::optional<Press> m_press;
};

using SelectionTouchBehaviourOld = SelectionTouchBehaviour;

} // namespace lumetra
