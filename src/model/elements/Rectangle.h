#pragma once

#include "model/elements/ElementOfKind.h"
#include "model/elements/OutlineObject.h"

namespace lumetra {

/// What the two kinds of rectangle share: four corners in cyclic order, which keep their indices when it is turned.
class RectangleBasedObject : public OutlineObject {
public:
    using OutlineObject::OutlineObject;
    RectangleBasedObject() = default;
    RectangleBasedObject(MetricCoord start, MetricCoord second, MetricCoord end, MetricCoord fourth, float width,
                         PCBLayer layer)
        : OutlineObject({start, second, end, fourth}, width, layer) {}

    /// Only a corner; no point is ever added.
    std::optional<int> getBreakPointAtCoord(MetricCoord touchCoord) override { return findPointAt(touchCoord); }
    /// The opposite corner stays and the two others follow, so that it stays a rectangle.
    void modifyBreakPointWithOffset(int breakpointNumber, MetricCoord offset) override;
    bool simplify() override { return false; }

    void storedFields(StoredFields& fields) override;
};

class Rectangle final : public ElementOfKind<Rectangle, RectangleBasedObject, ElementKind::Rectangle> {
public:
    using ElementOfKind::ElementOfKind;
    static std::shared_ptr<Rectangle> makePrototype();

    bool isFilled() const override { return false; }
};

class FilledRectangle final
    : public ElementOfKind<FilledRectangle, RectangleBasedObject, ElementKind::FilledRectangle> {
public:
    using ElementOfKind::ElementOfKind;
    static std::shared_ptr<FilledRectangle> makePrototype();

    /// Only kept for the stored state.
    bool isOutLineNeeded = true;

    bool isFilled() const override { return true; }
    void storedFields(StoredFields& fields) override;

protected:
    void resetForCopy() override { isOutLineNeeded = true; }
};

} // namespace lumetra
