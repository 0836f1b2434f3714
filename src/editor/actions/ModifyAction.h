#pragma once

#include "editor/actions/EditorActionBase.h"

#include <functional>

namespace lumetra {

class TrackBasedObject;

/// Moves point `intParam` of the first element by the offset `coord`.
class ModifyAction : public EditorActionBase {
public:
    /// The way for panels to edit stored elements: runs `change` on each and records one step. Track ends follow a pad
    /// whose position it changes. Nothing is recorded when nothing changed.
    static void change(const ElementList& elements, const std::function<void(PCBElement&)>& change);

    /// The move alone, for the steps of a `LiveEdit`.
    static void modifyObjectsRaw(const std::shared_ptr<TrackBasedObject>& element, MetricCoord offset,
                                 int breakpointNumber);

protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

} // namespace lumetra
