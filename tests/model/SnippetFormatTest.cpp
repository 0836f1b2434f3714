/*
 * Checks the text form of snippets in both directions. JSON states become partials through
 * generateSnippet or generatePartials, transcodeSnippet writes them as text, and decodeSnippet
 * reads the text back so that the partials can be classified, merged into a state or inverted. The
 * tests share no data, only the two helpers below that parse a state and list the kinds in a text.
 */
#include "base/JsonText.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/snippet/GroupSnippetUtility.h"
#include "model/snippet/SnippetGenerator.h"
#include "support/Printers.h"

namespace lumetra {
namespace {

using namespace SnippetGenerator;
using testing::ElementsAre;

json::object state(std::string_view text) {
    return json::parse(text).as_object();
}

// Calls value() on the decoded result, so a text that cannot be decoded ends the test with an
// exception instead of looking like an empty list.
std::vector<ActionType> kindsOf(const QString& text) {
    std::vector<ActionType> kinds;
    const SnippetPartials partials = decodeSnippet(text).value();
    std::ranges::transform(partials, std::back_inserter(kinds), &SnippetPartial::getActionType);
    return kinds;
}

TEST(SnippetFormat, WritesEachKindOfPair) {
    const json::object before = state(R"({"class_name":"T","uuid":"a","width":1,"layer":2})");
    const json::object after = state(R"({"class_name":"T","uuid":"a","width":0.5,"layer":2})");

    // A COMMON pair holds only what differs, plus the class name. The width goes from 1 to 0.5 and
    // is written on both sides, the layer is 2 on both and is left out, and the uuid moves out of
    // the states to the pair itself.
    EXPECT_EQ(transcodeSnippet(generateSnippet({before}, {after}, ActionType::COMMON)),
              R"({"objects":[{"uuid":"a","before_state":{"class_name":"T","width":1},)"
              R"("after_state":{"class_name":"T","width":0.5}}]})");
    // CREATE ignores the state passed as before and writes null there, while the after state stays
    // whole, with its own uuid and the unchanged layer.
    EXPECT_EQ(transcodeSnippet(generateSnippet({before}, {after}, ActionType::CREATE)),
              R"({"objects":[{"uuid":"a","before_state":null,)"
              R"("after_state":{"class_name":"T","uuid":"a","width":0.5,"layer":2}}]})");
    // The two lists need not be equally long here: two states before and one after still give two
    // DELETE partials.
    EXPECT_THAT(kindsOf(transcodeSnippet(generateSnippet({before, before}, {after}, ActionType::DELETE))),
                ElementsAre(ActionType::DELETE, ActionType::DELETE));
    // No partials at all are written as null, not as an empty list. The next test reads that form
    // back as an empty result.
    EXPECT_EQ(transcodeSnippet({}), R"({"objects":null})");
    // An empty uuid is left out of the pair and an empty state becomes null, but an empty list
    // inside a state, such as "d", stays a list.
    EXPECT_EQ(transcodeSnippet({{{}, {}, state(R"({"name":"a\"b"})")}, {"c", state(R"({"d":[]})"), {}}}),
              R"({"objects":[{"before_state":null,"after_state":{"name":"a\"b"}},)"
              R"({"uuid":"c","before_state":{"d":[]},"after_state":null}]})");
}

TEST(SnippetFormat, TellsCommandsAndDamagedPairsApart) {
    // The kind is read from the action type in the state before, by exact case: "GROUP" is a
    // command, "group" an ordinary change. A state that is a text, a pair with two null states and
    // a bare number each give an INVALID partial in their own place, so one bad entry neither
    // shifts nor drops its neighbours.
    EXPECT_THAT(kindsOf(R"({"objects":[
        {"before_state":{"actionType":"GROUP"},"after_state":{"structure":null}},
        {"before_state":{"actionType":"group"},"after_state":{"structure":null}},
        {"uuid":"a","before_state":{"width":1},"after_state":"damaged"},
        {"uuid":"a","before_state":null,"after_state":null},
        7]})"),
                ElementsAre(ActionType::GROUP, ActionType::COMMON, ActionType::INVALID, ActionType::INVALID,
                            ActionType::INVALID));
    // These decode successfully to nothing, unlike the texts below, for which decoding itself
    // fails.
    for (const char* empty : {"", "{}", R"({"objects":null})"})
        EXPECT_THAT(kindsOf(empty), testing::IsEmpty()) << empty;
    for (const char* garbage : {"garbage", "[1]", R"({"objects":3})", R"({"objects":[{)"})
        EXPECT_FALSE(decodeSnippet(garbage)) << garbage;
}

TEST(SnippetFormat, TheInverseOfAChangeRestoresTheStateAndKeepsTheUuid) {
    // Each row is the text of some properties before and after a change. It is put behind a fixed
    // class name and uuid, so the first row goes from {"class_name":"T","uuid":"a","width":1} to
    // the same object with width 2.
    const std::pair<const char*, const char*> changes[] = {
        {R"("width":1)", R"("width":2)"},
        {R"("width":1)", R"("width":1,"pin":{"number":1})"},
        {R"("width":1,"pin":{"number":1})", R"("width":1)"},
        {R"("link":{"number":1})", R"("link":{"number":1,"pin":{"uuid":"p"}})"},
        {R"("link":{"number":1,"pin":{"uuid":"p"}})", R"("link":{"number":1})"},
        {R"("wire":{"start":{"x":1,"y":2}})", R"("wire":{"start":{"x":3,"y":2}})"},
        {R"("list":null)", R"("list":[1])"},
        {R"("list":[1])", R"("list":null)"},
        // A name that a user gave, which happens to be the removal marker.
        {R"("width":1)", R"("width":1,"schName":"_removed")"},
        {R"("width":1,"schName":"_removed")", R"("width":1)"},
        {R"("width":1,"schName":"R1")", R"("width":2,"schName":"_removed")"},
        {R"("width":1,"schName":"_removed")", R"("width":1,"schName":"R1")"},
        {R"("link":{"number":1})", R"("link":{"number":1,"name":"_removed"})"},
        {R"("link":{"name":"R1"})", R"("link":{"name":"_removed"})"},
        {R"("link":{"name":"_removed"})", R"("link":{"name":"R1"})"},
    };
    // Merges the partials into the state in place and in list order. Both sides of each partial
    // are handed over, the state after first.
    const auto apply = [](json::object& state, const SnippetPartials& partials) {
        for (const SnippetPartial& partial : partials)
            PcbSerialDifferencer::mergeChanges(state, partial.afterState, partial.beforeState);
    };
    for (const auto& [from, to] : changes) {
        SCOPED_TRACE(std::string(from) + " -> " + to);
        const json::object before = state(R"({"class_name":"T","uuid":"a",)" + std::string(from) + '}');
        const json::object after = state(R"({"class_name":"T","uuid":"a",)" + std::string(to) + '}');

        // The partials go through text before they are applied, so anything lost in writing or
        // reading shows up as a wrong state.
        QString text = transcodeSnippet(generatePartials(before, after));
        json::object current = before;
        apply(current, decodeSnippet(text).value());
        EXPECT_EQ(current, after);
        // The text is replaced in each round. The first round inverts the change and must give the
        // state before; the second inverts that inverse and must give the state after again, as
        // undo and redo would.
        for (const json::object& expected : {before, after}) {
            text = transcodeSnippet(invert(decodeSnippet(text).value()));
            const SnippetPartials inverse = decodeSnippet(text).value();
            apply(current, inverse);
            EXPECT_EQ(current, expected);
            for (const SnippetPartial& partial : inverse)
                EXPECT_EQ(partial.uuid, "a");
        }
    }
}

TEST(SnippetFormat, StepsAreTakenBackLastFirst) {
    const json::object some = state(R"({"class_name":"T"})");
    const json::object grouping = state(R"({"actionType":"GROUP"})");
    // The partials "a" and "b" have no state before, so they are creations, and the other two are
    // group commands. In the inverse the later group comes first, yet "a" and "b" keep their order
    // between them, because neighbouring creations are not turned round.
    const SnippetPartials inverse =
        invert({{"a", {}, some}, {"b", {}, some}, {"inner", grouping, some}, {"outer", grouping, some}});

    QStringList uuids;
    for (const SnippetPartial& partial : inverse)
        uuids << partial.uuid;
    EXPECT_THAT(uuids, ElementsAre("outer", "inner", "a", "b"));
    EXPECT_THAT(kindsOf(transcodeSnippet(inverse)),
                ElementsAre(ActionType::UNGROUP, ActionType::UNGROUP, ActionType::DELETE, ActionType::DELETE));
}

TEST(SnippetFormat, AMalformedGroupCommandNamesNothing) {
    // The mapping gives "a" two destinations, and the structure starts with a number where an
    // object belongs. The result is empty in both cases, not the part that could still be read.
    const SnippetPartial partial{{},
                                 state(R"({"mapping":[{"src":"a","dest":"b"},{"src":"a","dest":"c"}]})"),
                                 state(R"({"structure":[3,{"members":["a"]}]})")};
    EXPECT_TRUE(GroupSnippetUtility::getMapping(partial).empty());
    EXPECT_TRUE(GroupSnippetUtility::getStructure(partial).empty());
}

} // namespace
} // namespace lumetra
