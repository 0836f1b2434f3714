#include "model/elements/ElementGroup.h"
#include "model/elements/Track.h"
#include "model/elements/WireRoute.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/macros/SchematicElementBuilder.h"
#include "support/HeadlessEditor.h"
#include "support/Paths.h"
#include "support/SheetLeads.h"
#include "support/TwoPinPart.h"

#include <QDirIterator>
#include <QFileInfo>

namespace lumetra::test {
namespace {

using testing::IsEmpty;

/// Every part of the library, and an imported one of several gates.
std::vector<std::string> partFiles() {
    std::vector<std::string> files{sourcePath("tests/schematic/dual-op-amp.lbr").toStdString()};
    for (QDirIterator found(sourcePath("resources/parts"), {"*.lbr"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();)
        files.push_back(found.next().toStdString());
    std::ranges::sort(files);
    return files;
}

QString describe(const CoordList& route) {
    QStringList points;
    for (const MetricCoord point : route)
        points.append(QString("%1,%2").arg(point.x).arg(point.y));
    return points.join(' ');
}

/// A part in the middle, and a wire from each of its pins to a small part straight out from that pin, as near as
/// that part and the wire keep clear of the others, so that those parts lie on every side.
class TurnedParts : public testing::TestWithParam<std::string> {
protected:
    TurnedParts() {
        part =
            SchematicElementBuilder({.xml = readFile(QString::fromStdString(GetParam())), .isSwitched = true}).build();
        part->schPosition = MetricCoord{};
        store.AddElement(part);
        // Grown by the room that they keep from one another and from the wires.
        constexpr float ROOM = 0.5f;
        std::vector<ContainerRectangle> bodies;
        for (const ContainerRectangle& body : part->schSymbol->bodies())
            bodies.push_back(body.grow(ROOM));
        std::vector<ContainerRectangle> wires;
        // Where the part's drawing and pins may come to lie as it turns, which the other parts keep out of.
        const MetricCoord centre = part->schSymbol->center();
        float reach = 0;
        for (const ContainerRectangle& body : part->schSymbol->bodies()) {
            for (const MetricCoord corner : {body.Topleft(), body.BottomRight()})
                reach = std::max({reach, std::abs(corner.x - centre.x), std::abs(corner.y - centre.y)});
        }
        for (const Pin& pin : part->schSymbol->pins)
            reach = std::max({reach, std::abs(pin.position().x - centre.x), std::abs(pin.position().y - centre.y)});
        const ContainerRectangle turning = ContainerRectangle(centre, 2 * reach).grow(2);
        for (const Pin& pin : part->schSymbol->pins) {
            // Its leg runs from the pin's outer end into the body.
            const LinePrimitive leg = pin.schematicRenderPin->stroke();
            const MetricCoord out = leg.Start.minus(leg.End);
            const bool isLevel = std::abs(out.x) > std::abs(out.y);
            const MetricCoord way =
                isLevel ? MetricCoord{out.x > 0 ? 1.0f : -1.0f, 0} : MetricCoord{0, out.y > 0 ? 1.0f : -1.0f};
            const MetricCoord from = pin.getAbsolutePosition(*part);
            float distance = 20;
            for (; distance < 100; distance += 7) {
                const MetricCoord middle = from.add(way.multiply(distance + 5));
                const ContainerRectangle wire =
                    *ContainerRectangle::createContainerRectangleFromVertexArray(CoordList{from, middle});
                const MetricCoord half = isLevel ? MetricCoord{2.5f, 1} : MetricCoord{1, 2.5f};
                const ContainerRectangle body =
                    ContainerRectangle(middle.x - half.x, middle.x + half.x, middle.y - half.y, middle.y + half.y)
                        .grow(ROOM);
                const auto meets = [](const ContainerRectangle& box) {
                    return [box](const ContainerRectangle& other) { return other.doesOverlap(box); };
                };
                if (!turning.doesOverlap(body) && std::ranges::none_of(bodies, meets(wire)) &&
                    std::ranges::none_of(bodies, meets(body)) && std::ranges::none_of(wires, meets(body))) {
                    wires.push_back(wire);
                    bodies.push_back(body);
                    break;
                }
            }
            // As the supply pins of a part of several gates, which point at another gate.
            if (distance >= 100)
                continue;
            auto partner = twoPinPart("R", pin.getAbsolutePosition(*part).add(way.multiply(distance + 5)));
            if (!isLevel)
                partner->rotateElementAroundCenterPoint(90);
            store.AddElement(partner);
            const MetricCoord near = pin.getAbsolutePosition(*part).add(way.multiply(distance));
            const auto nearPin = std::ranges::find_if(partner->schSymbol->pins, [&](const Pin& candidate) {
                return candidate.getAbsolutePosition(*partner).calculateDistance(near) < 0.01f;
            });
            auto wire = std::make_shared<Track>(CoordList{}, 1.0f, PCBLayer::COPPER_BOTTOM_0);
            wire->connectedPin1 = PinSelectionHolder(pin.pinNumber, *part);
            wire->connectedPin2 = PinSelectionHolder(nearPin->pinNumber, *partner);
            wire->addMissingRoute();
            store.AddElement(wire);
            ++wired;
        }
    }

    /// Where a wire does not end on the pins that it names, repeats a point, leaves one of them along its lead rather
    /// than at its end, runs through a body or along its edge, within clearance of a pin that it does not join, across
    /// or along that pin's lead or up to its end, or along a wire of another pin. Each wire here is a net of its own.
    /// Where a turn has taken the wire's own pin onto another pin's lead or in front of it, or into a body, the wire
    /// cannot keep off, and its leads are not checked.
    QStringList faults() const {
        QStringList found;
        std::vector<const Track*> wires;
        for (const ElementPtr& element : store.elementList()) {
            if (const auto* wire = element->as<Track>(); wire && wire->connectedPin1)
                wires.push_back(wire);
        }
        for (const Track* wire : wires) {
            const CoordList& route = wire->schematicCoordList;
            const QString what = describe(route);
            const auto isOwn = [&](const Pin& pin) {
                return pin.uuid == wire->connectedPin1->pinUuid() || pin.uuid == wire->connectedPin2->pinUuid();
            };
            // A bend onto the line of its own pin is no corner; the snippet would keep the point twice.
            for (size_t i = 1; route.size() > 2 && i < route.size(); ++i) {
                if (route[i - 1].isEqual(route[i]))
                    found.append(what + " repeats the point " + describe({route[i]}));
            }
            const bool isHemmedIn = isOwnPinHemmedIn(*wire);
            for (const ElementPtr& element : store.getSchematicElements()) {
                for (const Pin& pin : element->schSymbol->pins) {
                    const MetricCoord at = pin.getAbsolutePosition(*element);
                    if (pin.uuid == wire->connectedPin1->pinUuid() && route.front().calculateDistance(at) > 0.001f)
                        found.append(what + " starts off its pin at " + describe({at}));
                    if (pin.uuid == wire->connectedPin2->pinUuid() && route.back().calculateDistance(at) > 0.001f)
                        found.append(what + " ends off its pin at " + describe({at}));
                    if (isOwn(pin) && meetsLead(route, leadOf(pin, *element)))
                        found.append(what + " along the lead of its own pin at " + describe({at}));
                    if (isOwn(pin))
                        continue;
                    if (SegmentGeometricHelper::isNearPath(at, route, RouteObstacles::PIN_CLEARANCE))
                        found.append(what + " by the pin at " + describe({at}));
                    if (isHemmedIn)
                        continue;
                    if (meetsLead(route, leadOf(pin, *element)))
                        found.append(what + " on the lead of the pin at " + describe({at}));
                    if (const auto bend = bendInFrontOf(route, leadOf(pin, *element)))
                        found.append(what + " stops at " + describe({*bend}) + " in front of the pin at " +
                                     describe({at}));
                }
                // Sampled, so that a leg on an edge counts; the route may end on one.
                constexpr float SAMPLE = 0.05f;
                for (const ContainerRectangle& drawn : element->schSymbol->bodies()) {
                    const ContainerRectangle body =
                        ContainerRectangle(drawn.Topleft().add(element->sheetPosition()),
                                           drawn.BottomRight().add(element->sheetPosition()))
                            .grow(SAMPLE / 2);
                    bool isCrossed = false;
                    for (size_t i = 1; i < route.size() && !isCrossed; ++i) {
                        const float length = route[i - 1].calculateDistance(route[i]);
                        for (float along = 0; along <= length && !isCrossed; along += SAMPLE) {
                            const MetricCoord point =
                                route[i - 1].add(route[i].minus(route[i - 1]).multiply(along / length));
                            isCrossed = body.Contains(point) && point.calculateDistance(route.front()) > SAMPLE &&
                                        point.calculateDistance(route.back()) > SAMPLE;
                        }
                    }
                    if (isCrossed)
                        found.append(what + " through " + element->schName.value_or(""));
                }
            }
            for (const Track* other : wires) {
                if (other <= wire)
                    continue;
                const CoordList& others = other->schematicCoordList;
                for (size_t i = 1; i < route.size(); ++i) {
                    for (size_t j = 1; j < others.size(); ++j) {
                        if (coincide(route[i - 1], route[i], others[j - 1], others[j]))
                            found.append(what + " along " + describe(others));
                    }
                }
            }
        }
        return found;
    }

    /// Whether one of the wire's own pins lies on another pin's lead or in front of its end, or in a body.
    bool isOwnPinHemmedIn(const Track& wire) const {
        std::vector<MetricCoord> own;
        std::vector<Lead> leads;
        std::vector<ContainerRectangle> bodies;
        for (const ElementPtr& element : store.getSchematicElements()) {
            for (const Pin& pin : element->schSymbol->pins) {
                if (pin.uuid == wire.connectedPin1->pinUuid() || pin.uuid == wire.connectedPin2->pinUuid())
                    own.push_back(pin.getAbsolutePosition(*element));
                else
                    leads.push_back(leadOf(pin, *element));
            }
            for (const ContainerRectangle& body : element->schSymbol->bodies())
                bodies.emplace_back(body.Topleft().add(element->sheetPosition()),
                                    body.BottomRight().add(element->sheetPosition()));
        }
        return std::ranges::any_of(own, [&](MetricCoord at) {
            return std::ranges::any_of(leads, [&](const Lead& lead) { return isOnOrInFront(at, lead); }) ||
                   std::ranges::any_of(bodies, [&](const ContainerRectangle& body) { return body.Contains(at); });
        });
    }

    /// Whether two legs share more than a point, level or upright alike.
    static bool coincide(MetricCoord a, MetricCoord b, MetricCoord c, MetricCoord d) {
        constexpr float LEVEL = 0.01f;
        const auto along = [&](float MetricCoord::*across, float MetricCoord::*length) {
            if (std::abs(a.*across - b.*across) > LEVEL || std::abs(c.*across - d.*across) > LEVEL ||
                std::abs(a.*across - c.*across) > LEVEL)
                return false;
            return std::min(std::max(a.*length, b.*length), std::max(c.*length, d.*length)) -
                       std::max(std::min(a.*length, b.*length), std::min(c.*length, d.*length)) >
                   LEVEL;
        };
        return along(&MetricCoord::y, &MetricCoord::x) || along(&MetricCoord::x, &MetricCoord::y);
    }

    HeadlessEditor client;
    PCBElementsHolder& store = client.model.store;
    std::shared_ptr<ElementGroup> part;
    size_t wired = 0;
};

TEST_P(TurnedParts, KeepTheirWiresOutOfEveryBodyAndOffOtherPinsAndNets) {
    ASSERT_GE(wired + 2, part->schSymbol->pins.size());
    ASSERT_THAT(faults(), IsEmpty()) << "as the wires were laid";
    const std::pair<const char*, std::function<void()>> steps[]{
        {"turned by 90", [&] { part->rotateElementAroundCenterPoint(90); }},
        {"turned by 180", [&] { part->rotateElementAroundCenterPoint(90); }},
        {"turned by 270", [&] { part->rotateElementAroundCenterPoint(90); }},
        {"turned back", [&] { part->rotateElementAroundCenterPoint(90); }},
        {"mirrored", [&] { part->mirrorElement(); }},
        {"mirrored and turned by 90", [&] { part->rotateElementAroundCenterPoint(90); }},
        {"mirrored and turned by 180", [&] { part->rotateElementAroundCenterPoint(90); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        EXPECT_THAT(faults(), IsEmpty()) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TurnedParts, testing::ValuesIn(partFiles()), [](const auto& info) {
    std::string name = QFileInfo(QString::fromStdString(info.param)).completeBaseName().toStdString();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace lumetra::test
