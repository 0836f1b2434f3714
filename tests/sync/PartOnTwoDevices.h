#pragma once

#include "OpenProjectTest.h"
#include "support/PlacingPoints.h"

namespace lumetra::test {

/// One grid step, as a user moves a part.
inline constexpr float STEP = 2.54f;

/// Orders for a gesture-client.
///@{
inline json::object move(const QString& part, float x, float y, bool sheet = false) {
    return {{"part", toJsonString(part)}, {"do", "move"}, {"by", json::array{x, y}}, {"sheet", sheet}};
}

inline json::object turn(const QString& part) {
    return {{"part", toJsonString(part)}, {"do", "rotate"}, {"by", 90}, {"sheet", false}};
}

inline json::object mirror(const QString& part) {
    return {{"part", toJsonString(part)}, {"do", "mirror"}, {"by", nullptr}, {"sheet", false}};
}

inline json::object restyle(const QString& line, const char* what, json::value value) {
    return {{"element", toJsonString(line)}, {what, std::move(value)}};
}
///@}

/// The points that place the part: on the board those of its members, its pads with the centres of their shapes,
/// outline and name; on the sheet its own place and the end of each wire.
CoordList anchorsOf(const json::object& states, const json::array& members, const QString& part, bool sheet);

/// Ada and Bob, each on a device of their own, share a project in which Ada has placed R1, a footprint of two pads (one
/// with its copper off its centre) with their outline and name, and R2, and has drawn a wire on the sheet from R1's
/// pin to R2's. Their pins lie 5 mm to the left and right of the parts' places, (20, 20) and (20, 40), and the wire
/// runs from (25, 20) to (25, 40). Bob's device has seen all of it.
class PartOnTwoDevices : public OpenProjectTest {
protected:
    explicit PartOnTwoDevices(Database database = Database::SQLite) : OpenProjectTest(database) {}

    void SetUp() override;

    CoordList anchorsOn(ClientProcess& device, bool sheet) {
        return anchorsOf(device.call("states").as_object(), members, part, sheet);
    }

    std::optional<ClientProcess> ada;
    std::optional<ClientProcess> bob;
    /// R1 and R2.
    QString part;
    QString second;
    json::array members;
    /// R1's silkscreen outline.
    QString outline;
    /// Every element's state once R1 was placed.
    json::object placed;
};

/// Each row of a table of interleavings on both databases, as the parameters of a test.
template <typename Row, size_t N>
auto onBothDatabases(const Row (&rows)[N]) {
    return testing::Combine(testing::ValuesIn(rows),
                            testing::Values(OpenProjectTest::Database::SQLite, OpenProjectTest::Database::PostgreSQL));
}

/// Names a case of such a table after its row and its database.
struct RowOnDatabase {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<std::tuple<Row, OpenProjectTest::Database>>& info) const {
        return std::string(std::get<Row>(info.param).name) +
               (std::get<OpenProjectTest::Database>(info.param) == OpenProjectTest::Database::SQLite ? "OnSQLite"
                                                                                                     : "OnPostgreSQL");
    }
};

} // namespace lumetra::test
