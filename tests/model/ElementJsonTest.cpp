/*
 * Checks the JSON form of elements in both directions and the differences made between two such
 * states. textOf and readBack give an element's stored text and a new element read from it, and
 * equal texts stand for equal elements. PcbSerialDifferencer turns two states into a pair of
 * before and after parts; merging the pair into a state moves it from the one to the other, and
 * with the two swapped it goes back. Damaged states are covered too: a bad member is skipped, or
 * the whole element is refused.
 */
#include "ModelTest.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/SMDPad.h"
#include "model/elements/SettingsElement.h"
#include "model/elements/Text.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/snippet/SnippetGenerator.h"
#include "model/svg/ExporterConfig.h"
#include "support/Paths.h"
#include "support/PlainShapes.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

namespace lumetra::test {
namespace {

using testing::HasSubstr;

// Quotes, control characters, a backslash followed by n, which must not come back as a line break,
// and letters outside ASCII.
const QString AWKWARD_TEXT = "5\"\n\a\v\\n \x01 árvíztűrő Ω";

class ElementJson : public ModelTest {
protected:
    ElementList oneOfEachKind() {
        const PCBLayer layer = PCBLayer::COPPER_TOP_0;
        const auto part = add(partAt({10, 10}));
        const auto junction = add(junctionAt({30, 20}));
        const auto track = wire({2, *part}, PinSelectionHolder(*junction));
        // Values that strain number formatting: a small exponent, more digits than are written,
        // and a fraction without a finite decimal form.
        track->coordList = {{1e-5f, 1234.5678f}, {-0.1f, 1 / 3.0f}};
        const auto pad = padAt({1.27f, -2});
        pad->connectedUuids = {AWKWARD_TEXT, "b"};
        pad->setRotation(-30);
        part->schName = AWKWARD_TEXT;
        ElementList all{std::make_shared<Board>("board", 80, 50),
                        std::make_shared<SettingsElement>(2, 100, 60, 0.5f),
                        part,
                        junction,
                        track,
                        pad,
                        SMDPad::createFromPrototype(),
                        std::make_shared<Text>(MetricCoord{1, 2}, 45, 3, AWKWARD_TEXT, true, layer)};
        std::ranges::move(plainShapes(layer), std::back_inserter(all));
        return all;
    }

    // Boost.JSON objects keep their insertion order, so the result shows the order of the stored
    // members as well as their names.
    static std::string keysOf(const json::value& object) {
        std::string keys;
        for (const auto& member : object.as_object())
            keys += std::string(member.key()) + ' ';
        return keys;
    }

    static std::string diff(const char* before, const char* after) {
        // value() throws if a side cannot be parsed, which fails the test. The two states are
        // printed one after the other with nothing between.
        const DiffResult result = PcbSerialDifferencer::calculateDiff(before, QString(after)).value();
        return JsonText::print(result.beforeState) + JsonText::print(result.afterState);
    }
};

TEST_F(ElementJson, EveryKindSurvivesWritingAndReading) {
    std::set<ElementKind> kinds;
    for (const ElementPtr& element : oneOfEachKind()) {
        const ElementPtr read = readBack(*element);
        ASSERT_TRUE(read) << textOf(*element);
        EXPECT_EQ(textOf(*read), textOf(*element));
        kinds.insert(read->kind());
        if (const auto* text = read->as<Text>()) {
            EXPECT_EQ(text->textString, AWKWARD_TEXT);
        }
    }
    // This takes Track as the last of the kinds counted from 0, so a kind added before it but not
    // to oneOfEachKind() fails here.
    EXPECT_EQ(kinds.size(), size_t(ElementKind::Track) + 1);
}

TEST_F(ElementJson, KeepsTheStoredTextExactly) {
    SettingsElement change(2);
    change.uuid = "u";
    EXPECT_EQ(textOf(change),
              R"({"complexityLevel":2,"schMirrored":false,"schRotation":0,"schValueOfElement":2,)"
              R"("uuid":"u","class_name":"Extensions.pcbeditor.elements.utilelements.SettingsElement"})");

    // Floats are written with seven significant digits, so 1234.5678 becomes 1234.568. Infinity
    // and NaN, which JSON has no number for, are written as strings, and \a as an escape that
    // standard JSON does not know.
    Track track({{0.25f, 0.00001f}}, 1234.5678f, PCBLayer::SILKSCREEN_TOP);
    track.uuid = "u";
    track.schName = "5\"\n\a";
    track.schRotation = -INFINITY;
    track.schValueOfElement = NAN;
    EXPECT_EQ(textOf(track), R"({"schematicCoordList":null,"coordList":[{"x":0.25,"y":1E-05}],"width":1234.568,)"
                             R"("layer":{"number":340,"name":"ST"},"schName":"5\"\n\a","schMirrored":false,)"
                             R"("schRotation":"INFINITY","schValueOfElement":"NaN","uuid":"u",)"
                             R"("class_name":"Extensions.pcbeditor.elements.pcbelements.Track"})");

    const json::object pad = PcbSerializer::serialize(*padAt({}));
    // The order of members belongs to the stored form. A pad without connections has null here,
    // not an empty list.
    EXPECT_EQ(keysOf(pad), "_isMultiLayer _layer _hole _shape1 _middleShape _shape2 connectionSelected connectedUuids "
                           "_position _rotation schMirrored schRotation schValueOfElement uuid class_name ");
    EXPECT_EQ(keysOf(pad.at("_hole")), "_offset _rotationOffset _width _height _shape _layer ");
    EXPECT_TRUE(pad.at("connectedUuids").is_null());
}

TEST_F(ElementJson, KeepsStoredPadsByteForByteAndWritesTheirMaskAndPasteFlagsOnlyWhenSet) {
    for (const char* kind : {"Pad", "SMDPad"}) {
        SCOPED_TRACE(kind);
        // States written before pads had these flags.
        const std::string stored =
            readFile(sourcePath(QString("fuzz/corpus/element_json/%1.json").arg(kind))).trimmed().toStdString();
        const ElementPtr pad = PcbDeserializer().deserialize(parsed(stored));
        ASSERT_TRUE(pad);
        EXPECT_EQ(textOf(*pad), stored);

        auto* smdPad = pad->as<SMDPad>();
        if (auto* through = pad->as<Pad>())
            through->noMaskOpening = true;
        else
            smdPad->noMaskOpening = smdPad->noPaste = true;
        const std::string covered = textOf(*pad);
        EXPECT_THAT(covered, HasSubstr(smdPad ? R"("_noMaskOpening":true,"_noPaste":true,"class_name")"
                                              : R"("_noMaskOpening":true,"class_name")"));
        const ElementPtr read = readBack(*pad);
        EXPECT_EQ(textOf(*read), covered);

        // Opening it again takes the keys out, and the state is as it was stored.
        const DiffResult change = PcbSerialDifferencer::calculateDiff(parsed(covered), parsed(stored));
        json::object state = parsed(covered);
        // The state to reach comes first and the state being left second; swapping them undoes the
        // change.
        PcbSerialDifferencer::mergeChanges(state, change.afterState, change.beforeState);
        EXPECT_EQ(JsonText::print(state), stored);
    }
}

TEST_F(ElementJson, AWireEndStoresAJunctionWholeAndAPartAsNothing) {
    const auto junction = add(junctionAt({30, 20}));
    const json::object state = PcbSerializer::serialize(*wire({1, *add(partAt({}))}, PinSelectionHolder(*junction)));

    // A part's place holds an empty object, and the end keeps the pin and its number. A junction
    // is written out in full and also named by uuid and type.
    EXPECT_EQ(keysOf(state.at("connectedPin1")), "pinNumber pin _macroElement ");
    EXPECT_EQ(JsonText::print(state.at("connectedPin1").at("_macroElement")), "{}");
    EXPECT_EQ(JsonText::print(state.at("connectedPin2").at("_macroElement")), textOf(*junction));
    EXPECT_EQ(JsonText::print(state.at("connectedPin2").at("_connectedElement")),
              R"({"ref_uuid":")" + junction->uuid.toStdString() +
                  R"(","ref_type":"Extensions.pcbeditor.elements.schematic.Junction"})");
}

TEST_F(ElementJson, SkipsABadMemberAndKeepsTheRest) {
    const auto pad = padAt({3, 4});
    json::object state = PcbSerializer::serialize(*pad);
    // What is damaged here is dropped piece by piece: the rotation, two of the four connection
    // entries and the name of the first shape, whose width survives. The shape name octagonal is
    // understood in lower case too.
    state["_rotation"] = "steep";
    state["connectedUuids"] = json::array{"a", 1, nullptr, "b"};
    state["_shape1"].at("_shape") = "circle";
    state["_shape2"].at("_shape") = "octagonal";
    state.erase("schValueOfElement");

    const auto read = elementCast<Pad>(PcbDeserializer().deserializeForStore(state));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->uuid, pad->uuid);
    EXPECT_THAT(read->position, IsAt(3, 4));
    EXPECT_EQ(read->connectedUuids, QStringList({"a", "b"}));
    EXPECT_EQ(read->shape1.width, 2);
    EXPECT_EQ(read->shape2.shape, ShapeType::Octagonal);
    EXPECT_EQ(read->schValueOfElement, 0);
}

TEST_F(ElementJson, AStateWithoutAUsableUuidGivesATrackOrAGroupANewOne) {
    // A missing uuid, or one that is no string, gives a track a new one and leaves a pad with an
    // empty one. An empty string counts as a stored uuid and stays empty, even for a track.
    struct Case {
        ElementPtr element;
        std::optional<json::value> uuid;
        bool isNew;
    };
    const auto group = std::make_shared<ElementGroup>(ElementList{padAt({})});
    const std::vector<Case> cases{{trackThrough({{1, 1}, {2, 2}}), std::nullopt, true},
                                  {trackThrough({{1, 1}, {2, 2}}), 5, true},
                                  {trackThrough({{1, 1}, {2, 2}}), "", false},
                                  {padAt({}), std::nullopt, false},
                                  {padAt({}), 5, false},
                                  {group, std::nullopt, true},
                                  {group, "g", false}};
    for (const auto& [element, uuid, isNew] : cases) {
        json::object state = PcbSerializer::serialize(*element);
        state.erase("uuid");
        if (uuid)
            state["uuid"] = *uuid;
        const auto read = [&] {
            return element->kind() == ElementKind::ElementGroup
                       ? ElementPtr(PcbDeserializer().deserializeAs<ElementGroup>(state))
                       : PcbDeserializer().deserializeForStore(state);
        };
        // Read twice, because two different results show that the uuid is made for each reading.
        const ElementPtr first = read();
        const ElementPtr second = read();
        ASSERT_TRUE(first && second) << JsonText::print(state);
        if (isNew) {
            EXPECT_EQ(first->uuid.size(), 36) << JsonText::print(state);
            EXPECT_NE(first->uuid, second->uuid);
        } else {
            EXPECT_EQ(first->uuid, uuid && uuid->is_string() ? toQString(uuid->get_string()) : QString())
                << JsonText::print(state);
        }
        EXPECT_EQ(padAt({})->uuid.size(), 36) << "an element made after reading has its own uuid";
        if (element->kind() != ElementKind::ElementGroup) {
            // A uuid passed by the caller wins over the state, whether that has one or not.
            EXPECT_EQ(PcbDeserializer().deserializeForStore(state, "entry")->uuid, "entry") << "as in a replay";
        }
    }
}

TEST_F(ElementJson, RefusesWhatCouldNotBeDrawn) {
    const std::vector<std::pair<ElementPtr, const char*>> essentials{
        {padAt({}), "_layer"},       {padAt({}), "_position"},       {padAt({}), "_shape2"},
        {padAt({}), "_hole"},        {padAt({}), "class_name"},      {SMDPad::createFromPrototype(), "_shape"},
        {trackThrough({}), "layer"}, {junctionAt({}), "schPosition"}};
    for (const auto& [element, key] : essentials) {
        json::object state = PcbSerializer::serialize(*element);
        // Accepted whole first, so that the refusal below must come from the missing key.
        EXPECT_TRUE(PcbDeserializer().deserializeForStore(state)) << key;
        state.erase(key);
        EXPECT_FALSE(PcbDeserializer().deserializeForStore(state)) << key;
    }
    // A radius of 0 is allowed for the filled circle, a negative one for neither.
    for (const ElementPtr& circle :
         ElementList{std::make_shared<Circle>(MetricCoord(), 5, 0.2f, PCBLayer::COPPER_TOP_0),
                     std::make_shared<FilledCircle>(MetricCoord(), 0, 0.2f, PCBLayer::COPPER_TOP_0)}) {
        json::object state = PcbSerializer::serialize(*circle);
        EXPECT_TRUE(PcbDeserializer().deserializeForStore(state)) << JsonText::print(state);
        state["radius"] = -5;
        EXPECT_FALSE(PcbDeserializer().deserializeForStore(state)) << JsonText::print(state);
    }
    // Board and settings can be written, but are not read as elements for the store.
    EXPECT_FALSE(PcbDeserializer().deserializeForStore(PcbSerializer::serialize(store.board())));
    EXPECT_FALSE(PcbDeserializer().deserializeForStore(PcbSerializer::serialize(SettingsElement(1))));
    // A parser that recurses without a depth limit could run out of stack on this nesting.
    EXPECT_FALSE(JsonText::parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST_F(ElementJson, RepairsAndReportsADamagedHole) {
    PcbDeserializer reader;
    // Just the useless width is replaced, 0 by 0.6; the height of 0.8 is kept, which gives a box
    // reaching 0.3 sideways and 0.4 up and down. deserializeAs reads this Pad without the
    // class_name and the members that deserializeForStore insists on.
    const auto pad = reader.deserializeAs<Pad>(parsed(R"({"_hole":{"_width":0,"_height":0.8}})"));
    EXPECT_THAT(pad->hole.containerRectangle({}, 0), Spans(-0.3, 0.3, -0.4, 0.4));
    EXPECT_EQ(pad->hole.layer, PCBLayer::HOLES);
    EXPECT_FALSE(pad->hole.needReparation());
    Hole flat = pad->hole;
    flat.height = 0;
    EXPECT_TRUE(flat.needReparation());
    // The copy's hole is on DRILLING although the hole it was copied from is on HOLES.
    EXPECT_EQ(pad->CreateCopy(false)->hole.layer, PCBLayer::DRILLING);
    ASSERT_EQ(reader.repairs().size(), 1);
    EXPECT_THAT(reader.repairs()[0].toStdString(), HasSubstr("new default values: _width: 0.6, _height: 0.8"));
}

/// Calls `visit` for every value in the tree.
void forEachValue(json::value& value, const std::function<void(json::value&)>& visit) {
    // The value is visited before its children, and they are walked as visit leaves it. A visitor
    // that swaps something in must put the original back before returning.
    visit(value);
    if (json::object* object = value.if_object()) {
        for (auto& member : *object)
            forEachValue(member.value(), visit);
    } else if (json::array* array = value.if_array()) {
        for (json::value& entry : *array)
            forEachValue(entry, visit);
    }
}

TEST_F(ElementJson, WhateverIsReadFromADamagedStateCanBeUsed) {
    int accepted = 0;
    // A state that is refused ends here. One that is accepted has to survive being stored, hit,
    // drawn, turned and written again, and is detached afterwards so that the store does not fill
    // up with damaged elements.
    const auto use = [&](const std::optional<json::value>& state) {
        const ElementPtr element =
            state && state->is_object() ? PcbDeserializer().deserializeForStore(state->get_object()) : nullptr;
        if (!element)
            return;
        ++accepted;
        store.AddElement(element);
        store.getElementsAt({1, 2});
        element->toSvg({}, {.activeLayers = PCBLayer::Values()});
        element->rotateElementAroundCenterPoint(90);
        element->getPinTextLocationAndAlignment(1);
        EXPECT_TRUE(JsonText::parse(textOf(*element)));
        store.detachElement(element);
    };

    // Wrong values of different kinds. 1e300 is a valid double beyond the range of float, 1e30 is
    // still within it.
    const json::array strays{nullptr, true, -1, 1e30, 1e300, "NaN", json::array(), json::object()};
    // The fixed seed makes a failure repeatable, as the sequence of mt19937 is laid down by the
    // standard.
    std::mt19937 random(1);
    for (const ElementPtr& element : oneOfEachKind()) {
        const std::string text = textOf(*element);
        // At every fifth position the text is once cut off and once has a single byte overwritten.
        for (size_t length = 0; length < text.size(); length += 5) {
            use(JsonText::parse(text.substr(0, length)));
            std::string mutated = text;
            mutated[length] = char(random());
            use(JsonText::parse(mutated));
        }
        json::value state = PcbSerializer::serialize(*element);
        forEachValue(state, [&](json::value& value) {
            // stray has to be a copy: it holds the original while the state carries the wrong
            // value, and the second swap puts it back.
            for (json::value stray : strays) {
                value.swap(stray);
                use(state);
                value.swap(stray);
            }
        });
    }
    // Guards against passing because nearly everything was refused and hardly anything was used.
    EXPECT_GT(accepted, 1000);
}

TEST_F(ElementJson, ADifferenceHoldsWhatChangedAndTheClassName) {
    // Numbers compare by value, so 2 and 2.0 are no change and n is left out.
    EXPECT_EQ(diff(R"({"coordList":[1],"width":0.25,"n":2,"uuid":"u","class_name":"c"})",
                   R"({"coordList":[1],"width":0.3,"n":2.0,"uuid":"u","class_name":"c"})"),
              R"({"width":0.25,"class_name":"c"}{"width":0.3,"class_name":"c"})");
    // A member that went away is marked with _removed in the after part; one that is new is simply
    // absent from the before part.
    EXPECT_EQ(diff(R"({"schSymbol":{"a":1}})", R"({"pin":{"b":2}})"),
              R"({"schSymbol":{"a":1}}{"schSymbol":"_removed","pin":{"b":2}})");
    // Nested objects are compared member by member and lists as a whole. An object that just
    // gained a member has null on the before side, as nothing it had before has changed.
    EXPECT_EQ(
        diff(R"({"p":{"x":1,"y":2},"q":{"x":1},"l":[1,2]})", R"({"p":{"x":1,"y":3},"q":{"x":1,"y":2},"l":[2,1]})"),
        R"({"p":{"y":2},"q":null,"l":[1,2]}{"p":{"y":3},"q":{"y":2},"l":[2,1]})");
    // With an actionType the states are not compared by member but kept whole, so the unchanged a
    // is in both.
    EXPECT_EQ(diff(R"({"actionType":"GROUP","a":1})", R"({"a":1})"), R"({"actionType":"GROUP","a":1}{"a":1})");
    EXPECT_FALSE(PcbSerialDifferencer::calculateDiff("{", QString("{}")));
    EXPECT_FALSE(PcbSerialDifferencer::calculateDiff(R"({"a":1})", QString(R"({"a":1})"))->hasDifferences());
    EXPECT_TRUE(PcbSerialDifferencer::calculateDiff(R"({"a":1})", QString(R"({"a":2})"))->hasDifferences());
}

TEST_F(ElementJson, APlacementOfWhichAnyMemberChangedIsKeptWhole) {
    // Position, turn, mirroring and the offsets that matter belong together: if one changes, the
    // others are stored with it. Merging then sets a complete placement instead of mixing parts of
    // two changes. Board and sheet have separate placements.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // A pad moved sideways: where it is and how it turns, the offsets of its shapes that a mirror would change
        // too, but not their sizes.
        {R"({"_hole":{"_offset":{"x":0.5,"y":0},"_rotationOffset":90,"_width":1},"_position":{"x":1,"y":2},)"
         R"("_rotation":0,"width":3})",
         R"({"_hole":{"_offset":{"x":0.5,"y":0},"_rotationOffset":90,"_width":1},"_position":{"x":2,"y":2},)"
         R"("_rotation":0,"width":3})",
         R"({"_hole":{"_offset":{"x":0.5,"y":0},"_rotationOffset":90},"_position":{"x":1,"y":2},"_rotation":0})"
         R"({"_hole":{"_offset":{"x":0.5,"y":0},"_rotationOffset":90},"_position":{"x":2,"y":2},"_rotation":0})"},
        // Shapes on the pad's centre, turned by none or half a turn, stay so whatever moves, turns or mirrors it.
        {R"({"_hole":{"_offset":{"x":0,"y":-0},"_rotationOffset":0},"_shape1":{"_rotationOffset":180},)"
         R"("_position":{"x":1,"y":2},"_rotation":0})",
         R"({"_hole":{"_offset":{"x":0,"y":-0},"_rotationOffset":0},"_shape1":{"_rotationOffset":180},)"
         R"("_position":{"x":2,"y":2},"_rotation":0})",
         R"({"_position":{"x":1,"y":2},"_rotation":0}{"_position":{"x":2,"y":2},"_rotation":0})"},
        // A mirrored text.
        {R"({"_mirrored":false,"_position":{"x":1,"y":2},"_rotation":0,"schPosition":null})",
         R"({"_mirrored":true,"_position":{"x":1,"y":2},"_rotation":0,"schPosition":null})",
         R"({"_mirrored":false,"_position":{"x":1,"y":2},"_rotation":0})"
         R"({"_mirrored":true,"_position":{"x":1,"y":2},"_rotation":0})"},
        // A move on the sheet leaves the board out.
        {R"({"_position":{"x":1,"y":2},"schPosition":{"x":0,"y":0},"schMirrored":false,"schRotation":0})",
         R"({"_position":{"x":1,"y":2},"schPosition":{"x":0,"y":5},"schMirrored":false,"schRotation":0})",
         R"({"schPosition":{"x":0,"y":0},"schMirrored":false,"schRotation":0})"
         R"({"schPosition":{"x":0,"y":5},"schMirrored":false,"schRotation":0})"},
        // What places nothing is kept as it changed.
        {R"({"_position":{"x":1,"y":2},"_hole":{"_width":1,"_height":1}})",
         R"({"_position":{"x":1,"y":2},"_hole":{"_width":2,"_height":1}})",
         R"({"_hole":{"_width":1}}{"_hole":{"_width":2}})"},
    };
    for (const auto& [before, after, expected] : cases)
        EXPECT_EQ(diff(before, after), expected) << before;

    // A pair stored before placements were kept whole still moves only what it names.
    json::object state = parsed(R"({"_position":{"x":1,"y":2},"_rotation":90})");
    PcbSerialDifferencer::mergeChanges(state, parsed(R"({"_position":{"x":3}})"), parsed(R"({"_position":{"x":1}})"));
    EXPECT_EQ(JsonText::print(state), R"({"_position":{"x":3,"y":2},"_rotation":90})");
}

TEST_F(ElementJson, AChangeThatMovesNothingKeepsTheMoveThatWasMadeBesideIt) {
    const std::pair<const char*, std::function<void(PCBElement&)>> restyles[] = {
        {"width", [](PCBElement& outline) { outline.as<LineBasedObject>()->width = 0.5f; }},
        {"layer", [](PCBElement& outline) { outline.setLayer(PCBLayer::SILKSCREEN_BOTTOM); }}};
    ElementList outlines{trackThrough({{-7, -2}, {7, -2}, {7, 2}, {-7, 2}, {-7, -2}})};
    std::ranges::copy_if(plainShapes(PCBLayer::SILKSCREEN_TOP), std::back_inserter(outlines),
                         [](const ElementPtr& shape) { return shape->as<TrackBasedObject>(); });
    // One track from here and three outlines from plainShapes; a smaller count would mean the
    // filter skipped a shape.
    ASSERT_EQ(outlines.size(), 4);
    for (const ElementPtr& outline : outlines) {
        for (const auto& [what, restyle] : restyles) {
            SCOPED_TRACE(std::string(outline->className()) + ", " + what);
            const json::object original = PcbSerializer::serialize(*outline);
            // readBack gives independent copies with the same uuid, so moved, restyled and both
            // start from one state.
            const ElementPtr moved = readBack(*outline);
            moved->moveWithOffset({2.54f, 0});
            const ElementPtr restyled = readBack(*outline);
            restyle(*restyled);
            const ElementPtr both = readBack(*moved);
            restyle(*both);
            const SnippetPartial move = SnippetGenerator::generatePartial(original, PcbSerializer::serialize(*moved));
            // The coordinates must not be part of this pair. If they were, merging it last would
            // bring back the old ones and undo the move.
            SnippetPartial change = SnippetGenerator::generatePartial(original, PcbSerializer::serialize(*restyled));

            // Both were made on the same state, and the change came last.
            json::object state = original;
            PcbSerialDifferencer::mergeChanges(state, move.afterState, move.beforeState);
            PcbSerialDifferencer::mergeChanges(state, change.afterState, change.beforeState);
            EXPECT_EQ(JsonText::print(state), textOf(*both));
            // Swaps the before and after parts, so the merge goes back to the old style while the
            // move stays.
            change.invert();
            PcbSerialDifferencer::mergeChanges(state, change.afterState, change.beforeState);
            EXPECT_EQ(JsonText::print(state), textOf(*moved)) << "taking the change back";
        }
    }
}

TEST_F(ElementJson, MergingADifferenceGivesTheAfterState) {
    const auto part = add(partAt({}));
    const auto junction = add(junctionAt({30, 20}));
    const auto label = [](const char* words) {
        return std::make_shared<Text>(MetricCoord(), 0, 3, words, false, PCBLayer::SILKSCREEN_TOP);
    };
    // The tracks have no connection, a part or a junction at their ends, so the stored pins differ
    // in form. The label _removed reads like the mark for a removed member and must still arrive
    // as plain text.
    const std::vector<ElementList> families{
        {trackThrough({{1, 1}, {2, 2}}), wire({1, *part}, {2, *part}), wire(PinSelectionHolder(*junction), {1, *part})},
        {padAt({1, 2}), padAt({1, 3}), part->elements()[0]},
        {label("R1"), label("_removed")}};
    for (const ElementList& family : families) {
        // Each pair is taken in both directions, and each element also with itself, where the
        // merge has nothing to change.
        for (const ElementPtr& before : family) {
            for (const ElementPtr& after : family) {
                json::object state = PcbSerializer::serialize(*before);
                const DiffResult change = PcbSerialDifferencer::calculateDiff(state, PcbSerializer::serialize(*after));
                PcbSerialDifferencer::mergeChanges(state, change.afterState, change.beforeState);
                EXPECT_EQ(state, PcbSerializer::serialize(*after));
            }
        }
    }
}

} // namespace
} // namespace lumetra::test
