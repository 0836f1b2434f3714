/*
 * Prepares a shared project with a two-pad part that two client processes have seen, and works out
 * the points by which tests tell whether that part is still whole. On the board they come from the
 * part's members, on the sheet from the part and the wires. The setup depends on its order: Bob
 * can open the project only after it is shared with him, and he pulls only after Ada's edits are
 * sent.
 */
#include "PartOnTwoDevices.h"

namespace lumetra::test {
namespace {

MetricCoord pointOf(const json::value& point) {
    return {point.at("x").to_number<float>(), point.at("y").to_number<float>()};
}

/// The centres of a pad's copper and hole: its place and their offsets from it.
void addShapeCentres(const json::object& state, CoordList& anchors) {
    // A state without a place adds nothing. A pad at (15, 20) whose copper is offset by (1, 0)
    // adds (16, 20).
    const json::value* position = state.if_contains("_position");
    for (const auto& [key, value] : state) {
        const json::object* shape = value.if_object();
        if (position && shape && shape->contains("_offset"))
            anchors.push_back(pointOf(*position).add(pointOf(shape->at("_offset"))));
    }
}

} // namespace

// Board points follow the order of the members, so two results for the same members can be
// compared point by point.
CoordList anchorsOf(const json::object& states, const json::array& members, const QString& part, bool sheet) {
    if (!sheet) {
        CoordList anchors;
        for (const json::value& member : members) {
            const json::object& state = states.at(member.as_string()).as_object();
            std::ranges::copy(placingPoints(state, false), std::back_inserter(anchors));
            addShapeCentres(state, anchors);
        }
        return anchors;
    }
    CoordList anchors = placingPoints(states.at(part.toStdString()).as_object(), true);
    for (const auto& [uuid, state] : states) {
        const json::value* route = state.as_object().if_contains("schematicCoordList");
        // Only the first point of a wire is taken, the end at R1's pin. The other end belongs to
        // R2, which stays where it is.
        if (route && route->is_array() && !route->as_array().empty())
            anchors.push_back(placingPoints(state.as_object(), true).front());
    }
    return anchors;
}

void PartOnTwoDevices::SetUp() {
    OpenProjectTest::SetUp();
    shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
    ada.emplace(proxy.url(), "Ada", project.uuid, ClientProcess::Options{.program = "gesture-client"});
    bob.emplace(proxy.url(), "Bob", project.uuid, ClientProcess::Options{.program = "gesture-client"});

    part = toQString(ada->call("placePart", json::array{"R1", json::array{20, 20}}).as_string());
    second = toQString(ada->call("placePart", json::array{"R2", json::array{20, 40}}).as_string());
    ada->call("wire", json::array{json::array{25, 20}, json::array{30, 30}, json::array{25, 40}});
    ada->waitUntilSent();
    bob->beat();
    members = ada->call("parts").at(part.toStdString()).as_array();
    // Two pads, the outline and the name.
    ASSERT_EQ(members.size(), 4);
    placed = ada->call("states").as_object();
    // Without these counts, a later comparison could pass on lists that lack points.
    ASSERT_EQ(anchorsOf(placed, members, part, false).size(), 16);
    ASSERT_EQ(anchorsOf(placed, members, part, true).size(), 2) << "the wire leaves from R1's pin";

    // The outline is found by its list of coordinates, which marks it among the members.
    const auto line = std::ranges::find_if(members, [&](const json::value& member) {
        return placed.at(member.as_string()).as_object().contains("coordList");
    });
    ASSERT_NE(line, members.end());
    outline = toQString(line->as_string());
}

} // namespace lumetra::test
