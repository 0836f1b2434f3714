#pragma once

#include "model/elements/ElementOfKind.h"
#include "model/elements/OutlineObject.h"

namespace lumetra {

/// A filled area. Once simplified, its last point repeats the first.
class Polygon final : public ElementOfKind<Polygon, OutlineObject, ElementKind::Polygon> {
public:
    using ElementOfKind::ElementOfKind;
    static std::shared_ptr<Polygon> makePrototype();

    /// Only kept for the stored state.
    bool isOutLineNeeded = true;

    bool isFilled() const override { return true; }
    /// A closed ring stays closed.
    void modifyBreakPointWithOffset(int breakpointNumber, MetricCoord offset) override;
    /// Also closes the ring.
    bool simplify() override;

    void storedFields(StoredFields& fields) override;

protected:
    void resetForCopy() override { isOutLineNeeded = true; }
};

} // namespace lumetra
