#pragma once

#include "model/elements/PCBElement.h"
#include "model/geometry/MetricCoord.h"

namespace lumetra {

class InputDispatcher;

/// A tool. Points are millimetres, already snapped where the editor snaps them. A release is preceded by a move to its
/// point, and goes only to the tool that got the press. The dispatcher has the view redrawn after each call.
class BehaviourBase {
public:
    virtual ~BehaviourBase() = default;

    /// Hides the apply button.
    virtual void Activate(MetricCoord coord);
    /// Hides the apply button and the crosshair, and reports that the tool works on no element.
    virtual void Deactivate();
    /// True when the tool used the request to finish or drop its work.
    virtual bool Apply() { return false; }

    /// Records what the user regards as drawn although the tool still holds it.
    virtual void commitPendingWork() {}

    virtual void MouseButtonDown(MetricCoord) {}
    /// Shows the crosshair.
    virtual void MouseMove(MetricCoord coord);
    virtual void MouseButtonUp(MetricCoord) {}

    virtual void TouchDown(MetricCoord) {}
    /// Shows the crosshair.
    virtual void TouchMove(MetricCoord coord);
    virtual void TouchUp(MetricCoord) {}
    /// The finger reported the same position again.
    virtual void TouchStationary(MetricCoord) {}

    /// The press ended without a release.
    virtual void Cancel() {}

    virtual QString getRelatedButtonName() const = 0;

protected:
    /// The dispatcher that activated the tool.
    InputDispatcher& input() const { return *m_input; }

    void showAppLyBtn(bool visible) const;
    void NotifyListenersAboutSelection(const ElementPtr& activeElement) const;
    static void showCrossHair(MetricCoord coord, bool valid = true);
    static void hideCrossHair();

private:
    friend class InputDispatcher;

    InputDispatcher* m_input = nullptr;
};

} // namespace lumetra
