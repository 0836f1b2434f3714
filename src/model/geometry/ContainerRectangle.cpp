#include "model/geometry/ContainerRectangle.h"

#include "model/geometry/CoordListHelper.h"
#include "model/layers/PCBLayer.h"

namespace lumetra {
namespace {

json::object cornerToJson(MetricCoord corner) {
    return {{"x", corner.x}, {"y", corner.y}};
}

std::optional<MetricCoord> cornerFromJson(const json::value& box, json::string_view key) {
    const json::value* corner = box.is_object() ? box.get_object().if_contains(key) : nullptr;
    if (!corner || !corner->is_object())
        return std::nullopt;
    const auto read = [corner](const char* axis) {
        return float(JsonUtil::getNumberValue(corner->get_object(), axis).value_or(0));
    };
    return MetricCoord{read("x"), read("y")};
}

} // namespace

ContainerRectangle::ContainerRectangle(float minX, float maxX, float minY, float maxY)
    : m_topleft{std::min(minX, maxX), std::max(minY, maxY)}, m_bottomRight{std::max(minX, maxX), std::min(minY, maxY)} {
}

ContainerRectangle::ContainerRectangle(MetricCoord topleft, MetricCoord bottomRight)
    : ContainerRectangle(topleft.x, bottomRight.x, bottomRight.y, topleft.y) {}

ContainerRectangle::ContainerRectangle(MetricCoord center, float width)
    : ContainerRectangle(center.x - width / 2, center.x + width / 2, center.y - width / 2, center.y + width / 2) {}

std::optional<ContainerRectangle>
ContainerRectangle::createContainerRectangleFromVertexArray(std::span<const MetricCoord> vertices, MetricCoord offset) {
    if (vertices.empty())
        return std::nullopt;
    const ContainerRectangle box = CoordListHelper::ContainerRectangle(0, vertices);
    return ContainerRectangle(box.m_topleft.add(offset), box.m_bottomRight.add(offset));
}

ContainerRectangle ContainerRectangle::combineWith(const ContainerRectangle& rect) const {
    return {std::min(left(), rect.left()), std::max(right(), rect.right()), std::min(bottom(), rect.bottom()),
            std::max(top(), rect.top())};
}

ContainerRectangle ContainerRectangle::clipTo(const ContainerRectangle& rect) const {
    return {std::max(left(), rect.left()), std::min(right(), rect.right()), std::max(bottom(), rect.bottom()),
            std::min(top(), rect.top())};
}

ContainerRectangle ContainerRectangle::scale(float percentage) const {
    const MetricCoord center = CenterCoord();
    const auto scaled = [&](MetricCoord corner) { return center.add(corner.minus(center).multiply(percentage)); };
    return {scaled(m_topleft), scaled(m_bottomRight)};
}

ContainerRectangle ContainerRectangle::grow(float margin) const {
    return {left() - margin, right() + margin, bottom() - margin, top() + margin};
}

float ContainerRectangle::calculateScaleForBox(float boxWidth, float boxHeight) const {
    return 1 / std::max(getWidth() / boxWidth, getHeight() / boxHeight);
}

std::vector<Vector3> ContainerRectangle::GetPointListAsVector3forRendering() const {
    constexpr float z = PCBLayer::CONTAINERRECTANGLES.renderingZDepth();
    return {{left(), top(), z}, {left(), bottom(), z}, {right(), bottom(), z}, {right(), top(), z}, {left(), top(), z}};
}

QString ContainerRectangle::toString() const {
    return "containerrectangle:{" + m_topleft.toString() + " , " + m_bottomRight.toString() + "}";
}

json::object ContainerRectangle::ToJson() const {
    return {{"_topleft", cornerToJson(m_topleft)}, {"_bottomRight", cornerToJson(m_bottomRight)}};
}

std::optional<ContainerRectangle> ContainerRectangle::FromJson(const json::value& jsonData) {
    const auto topleft = cornerFromJson(jsonData, "_topleft");
    const auto bottomRight = cornerFromJson(jsonData, "_bottomRight");
    if (!topleft || !bottomRight)
        return std::nullopt;
    return ContainerRectangle(*topleft, *bottomRight);
}

} // namespace lumetra
