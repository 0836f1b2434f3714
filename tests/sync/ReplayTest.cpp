/*
 * Feeds snippets to a client as downloads or as its own commits, draws them and checks the
 * resulting board. Many cases then rebuild the board from the merged snippets and expect the same
 * text from describeBoard, since applying edits as they arrive and replaying them all must agree.
 * The decoder cases hold ReplayDecoder, at several thread counts, against SnippetGenerator
 * decoding each text alone. The group cases start from replayPart, a part with a group nested in
 * it, and let edits of groups and of their members cross.
 */
#include "base/JsonText.h"
#include "model/ModelServices.h"
#include "model/elements/Arc.h"
#include "model/elements/Board.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Pad.h"
#include "model/elements/SettingsElement.h"
#include "model/elements/Track.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetBuilder.h"
#include "model/snippet/SnippetGenerator.h"
#include "support/Edits.h"
#include "support/HeadlessClient.h"
#include "support/Printers.h"
#include "sync/ReplayDecoder.h"
#include "sync/SnippetApplier.h"

#include <QThreadPool>

namespace lumetra {
namespace {

using namespace test;
using namespace GroupSnippetBuilder;

class Replay : public testing::Test {
protected:
    /// Merges a collaborator's snippet, as a download does.
    SnippetPtr receive(SnippetPartials partials) {
        // createLocal serves for the client's own edits, so the origin and the applied flag are
        // set before the merge. They make this a snippet from the server that the next draw has
        // still to apply.
        const SnippetPtr snippet = Snippet::createLocal(std::move(partials));
        snippet->origin = SnippetOrigin::SERVER;
        snippet->alreadyApplied = false;
        snippet->createdMillis = ++m_stamp;
        client.sync.projects.mergeSnippets({snippet});
        return snippet;
    }

    // Merges and draws in one go. A test that wants several snippets in one draw, or wants to
    // alter one before it is drawn, calls receive and draws later.
    void replay(SnippetPartials partials) {
        receive(std::move(partials));
        client.sync.drawer.draw();
    }

    template <typename T>
    std::shared_ptr<T> stored(const ElementPtr& element) {
        // A replay builds its elements from the states in the snippets, so the element that a test
        // made is not the one on the board. The lookup goes by uuid and gives null once the
        // element is gone.
        return elementCast<T>(store.FindElementByUuid(element->uuid));
    }

    /// Two pads and a track, as a part named "R1" whose first member is a subgroup.
    std::shared_ptr<ElementGroup> replayPart() {
        const auto inner = std::make_shared<ElementGroup>(ElementList{track, pad});
        const ElementPtr secondPad = newPad({9, 9});
        const auto part = std::make_shared<ElementGroup>(ElementList{inner, secondPad});
        part->schName = "R1";
        // The order matters: members come before the group that names them, and the inner group
        // before the part around it. Afterwards the store's list has two entries, the board and
        // the part.
        replay({creationOf(*secondPad), creationOf(*pad), creationOf(*track), buildGroupSnippet({inner.get()}),
                buildGroupSnippet({part.get()})});
        return stored<ElementGroup>(part);
    }

    QString rebuiltBoard() {
        // Replaces the drawn board by one replayed from the merged snippets, so a comparison with
        // the text from before shows whether drawing step by step left anything different.
        client.sync.drawer.rebuild();
        return describeBoard();
    }

    HeadlessClient client;
    PCBElementsHolder& store = client.model.store;
    const ElementPtr pad = newPad({1, 2});
    const ElementPtr track = newTrack({{1, 2}, {5, 2}});

private:
    // Rises with each received snippet, so that a later call of receive also has the later stamp.
    qint64 m_stamp = 0;
};

/// Enough snippets for a replay to be decoded on several threads, with unreadable texts and failing pairs among them.
SnippetList longHistory() {
    SnippetList snippets;
    for (int index = 0; index < int(ReplayDecoder::MIN_PARALLEL_COUNT) * 5; ++index) {
        // Fifty pads to a row: index 123 lies at (23, 2).
        const ElementPtr pad = newPad({float(index % 50), float(index / 50)});
        SnippetPartials partials{creationOf(*pad)};
        // Indices 4, 13, 22 and so on get a second pair, which can be decoded but changes an
        // element that does not exist.
        if (index % 9 == 4)
            partials.push_back({"damaged", {}, {{"width", 1}}});
        const SnippetPtr snippet = Snippet::createLocal(std::move(partials));
        // Indices 3, 10, 17 and so on get an unreadable text: cut off at odd indices, well-formed
        // but with an object in place of the list at even ones. Index 31 meets both conditions,
        // and there the unreadable text replaces the one with the failing pair.
        if (index % 7 == 3)
            snippet->snippet = index % 2 ? R"({"objects":[)" : R"({"objects":{}})";
        snippet->origin = SnippetOrigin::SERVER;
        snippet->alreadyApplied = false;
        snippet->createdMillis = index + 1;
        snippets.push_back(snippet);
    }
    return snippets;
}

class ReplayDecoding : public testing::Test {
protected:
    ModelServices model;
};

void expectDecodedAsAlone(const std::optional<SnippetPartials>& decoded, const QString& text, int threads) {
    // Decoding the text alone sets the standard: an unreadable text must give no value in both, a
    // readable one the same pairs in the same order. The thread count serves only to label a
    // failure.
    const std::optional<SnippetPartials> expected = SnippetGenerator::decodeSnippet(text);
    ASSERT_EQ(decoded.has_value(), expected.has_value()) << threads << " threads: " << text.toStdString();
    if (!expected)
        return;
    ASSERT_EQ(decoded->size(), expected->size());
    for (size_t index = 0; index < expected->size(); ++index) {
        EXPECT_EQ(decoded->at(index).uuid, expected->at(index).uuid);
        EXPECT_EQ(decoded->at(index).beforeState, expected->at(index).beforeState);
        EXPECT_EQ(decoded->at(index).afterState, expected->at(index).afterState);
    }
}

std::vector<QString> mixedTexts() {
    std::vector<QString> texts;
    for (const SnippetPtr& snippet : longHistory())
        texts.push_back(snippet->snippet);
    // The four texts take positions 10 to 13 and move the rest back by four: a null string, a list
    // at the top, null in place of the objects, and no JSON at all.
    texts.insert(texts.begin() + 10, {QString(), "[]", R"({"objects":null})", "not a snippet"});
    return texts;
}

TEST_F(ReplayDecoding, GivesWhatDecodingOneByOneGivesInOrder) {
    const std::vector<QString> texts = mixedTexts();
    for (const int threads : {0, 1, 4}) {
        ReplayDecoder decoder(texts, threads);
        for (const QString& text : texts)
            expectDecodedAsAlone(decoder.takeNext(text), text, threads);
    }
}

TEST_F(ReplayDecoding, ATextThatIsNotTheOneGivenIsDecodedAsItIs) {
    // As if a snippet's text had changed since, or the caller had skipped one: its own text is what counts.
    const std::vector<QString> texts = mixedTexts();
    for (const int threads : {0, 4}) {
        ReplayDecoder decoder(texts, threads);
        for (size_t index = 0; index < texts.size(); ++index) {
            // Indices 1, 4, 7 and so on ask for the text after their own: index 1 asks for
            // texts[2], and index 2 then asks for it again in its proper place. The modulo takes
            // the last index round to texts[0].
            const QString text = index % 3 == 1 ? texts[(index + 1) % texts.size()] : texts[index];
            expectDecodedAsAlone(decoder.takeNext(text), text, threads);
        }
        // Beyond the texts given.
        expectDecodedAsAlone(decoder.takeNext(texts[0]), texts[0], threads);
    }
}

TEST_F(ReplayDecoding, AReplayThatStopsEarlyLeavesNothingRunning) {
    std::vector<QString> texts;
    // With more than two windows of texts, a good part of the list is still untaken even in the
    // longest round, which takes one window and one text more.
    while (texts.size() <= ReplayDecoder::WINDOW * 2) {
        for (const SnippetPtr& snippet : longHistory())
            texts.push_back(snippet->snippet);
    }
    for (const size_t taken : {size_t(0), size_t(1), ReplayDecoder::WINDOW + 1}) {
        {
            ReplayDecoder decoder(texts, 4);
            for (size_t index = 0; index < taken; ++index)
                decoder.takeNext(texts[index]);
        }
        // The decoder has been destroyed at the end of the scope above. waitForDone returns false
        // if the pool is still busy after ten seconds.
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000)) << taken;
    }
}

TEST_F(Replay, ALongHistoryGivesTheBoardAndErrorsThatOneSnippetAtATimeGives) {
    const SnippetList history = longHistory();
    client.sync.projects.mergeSnippets(history);
    client.sync.drawer.draw();
    const QString board = describeBoard();
    const std::vector<ProjectError> errors = client.sync.projects.errors();

    // Both the merged snippets and the drawn elements have to go, or the second pass would start
    // from the result of the first.
    client.sync.projects.clearProjectData();
    store.clearElements(true);
    for (const SnippetPtr& snippet : history) {
        client.sync.projects.mergeSnippets({snippet->clone()});
        client.sync.drawer.draw();
    }
    EXPECT_EQ(describeBoard(), board);
    ASSERT_EQ(client.sync.projects.errors().size(), errors.size());
    for (size_t index = 0; index < errors.size(); ++index) {
        EXPECT_EQ(client.sync.projects.errors()[index].type, errors[index].type);
        EXPECT_EQ(client.sync.projects.errors()[index].internalMessage, errors[index].internalMessage);
    }
    // Without this check, two empty lists of errors would pass the comparison above.
    EXPECT_GT(errors.size(), 60);
    EXPECT_EQ(rebuiltBoard(), board);
}

TEST_F(Replay, MovingAnArcSidewaysKeepsItsY) {
    const auto arc = std::make_shared<Arc>(Wire{{{1, 2}}, {{3, 4}}, 90}, 0.5f, PCBLayer::COPPER_TOP_0);
    const ElementPtr moved = arc->clone();
    moved->moveWithOffset({10, 0});
    replay({creationOf(*arc), changeOf(*arc, PcbSerializer::serialize(*moved))});
    // The offset of (10, 0) takes the ends from (1, 2) and (3, 4) to (11, 2) and (13, 4); y and
    // the angle stay.
    EXPECT_EQ(stored<Arc>(arc)->wire, (Wire{{{11, 2}}, {{13, 4}}, 90}));
}

TEST_F(Replay, AStateWithoutAUsableUuidIsTheEntrysElementInEveryReplay) {
    for (const std::optional<json::value>& uuid :
         {std::optional<json::value>(), std::optional<json::value>(5), std::optional<json::value>("")}) {
        SCOPED_TRACE(uuid ? JsonText::print(*uuid) : std::string("none"));
        SnippetPartial creation = creationOf(*track);
        // Only the uuid inside the state is taken out or replaced; the pair keeps its own. The
        // change and the deletion below find the track only if the replay gave it the pair's uuid.
        creation.afterState.erase("uuid");
        if (uuid)
            creation.afterState["uuid"] = *uuid;
        replay({creation});
        ASSERT_TRUE(stored<Track>(track));
        replay({changeOf(*track, {{"width", 2}})});
        EXPECT_EQ(stored<Track>(track)->width, 2);
        const QString board = describeBoard();
        EXPECT_EQ(rebuiltBoard(), board);
        // Also clears the board for the next round, which creates the same track again.
        replay({deletionOf(*track)});
        EXPECT_FALSE(stored<Track>(track));
    }
}

TEST_F(Replay, ATextThatIsTheRemovalMarkerIsKeptAsTyped) {
    replay({creationOf(*pad)});
    replay({changeOf(*pad, {{"schDescription", "_removed"}})});
    EXPECT_EQ(stored<Pad>(pad)->schDescription, "_removed");
    // Both changes carry the same value and differ in the element they start from. The test's pad
    // has no description, so there the marker can only be text; the stored pad has one, so here it
    // takes that away.
    replay({changeOf(*stored<Pad>(pad), {{"schDescription", "_removed"}})});
    EXPECT_FALSE(stored<Pad>(pad)->schDescription) << "a difference that removes it";
}

TEST_F(Replay, AChangeOrASecondCreationKeepsThePlaceAndTheLinkedTracks) {
    pad->as<Pad>()->pin = Pin(1);
    // The connection is built from the pad, so the pad has to have its pin before this line.
    track->as<Track>()->connectedPin1 = PinSelectionHolder(*pad->as<Pad>());
    replay({creationOf(*pad), creationOf(*track)});
    const QString before = describeBoard();

    replay({changeOf(*pad, {{"schName", "P"}})});
    // Index 0 is the board, so the pad, created first, belongs at 1. Had the change removed it and
    // added it anew, it would stand behind the track.
    EXPECT_EQ(store.elementList().at(1)->schName, "P");
    EXPECT_EQ(stored<Track>(track)->connectedPin1->connectedElement(), stored<Pad>(pad));

    // The second creation takes the name "P" back as well, since the whole text must equal the one
    // from before the change.
    replay({creationOf(*pad)});
    EXPECT_EQ(describeBoard(), before);
}

TEST_F(Replay, AppliesEachValidSnippetOnceWithOneNotification) {
    int notifications = 0;
    QObject::connect(&store, &PCBElementsHolder::renderRequested, [&] { ++notifications; });
    // receive returns the merged object itself, so the user and the validity can still be set
    // before the draw reads them.
    receive({creationOf(*pad)})->user = PcbUser{.name = "Bob"};
    receive({creationOf(*track)});
    receive({deletionOf(*track)})->valid = false;
    client.sync.drawer.draw();
    client.sync.drawer.draw();

    // The board, the pad and the track, which stays because the snippet deleting it is invalid.
    // The second draw finds nothing left to apply, so the count of notifications stays at one.
    EXPECT_EQ(store.elementList().size(), 3);
    EXPECT_EQ(stored<Pad>(pad)->accessedBy->name, "Bob");
    EXPECT_EQ(notifications, 1);
}

TEST_F(Replay, AFailingPairIsRecordedOnceAndStopsNothing) {
    SnippetPartial breaksTheTrack = changeOf(*track, {{"schName", "x"}});
    // The new name travels in the same pair as a class that does not exist. The pair must have no
    // effect at all, so the name may not stick to the track either.
    breaksTheTrack.afterState["class_name"] = "Nothing";
    replay(
        {creationOf(*track), {"a", {}, {{"width", 1}}}, breaksTheTrack, deletionOf(store.board()), creationOf(*pad)});

    EXPECT_EQ(store.elementList().size(), 3);
    EXPECT_FALSE(stored<Track>(track)->schName);
    const QString board = describeBoard();
    EXPECT_EQ(rebuiltBoard(), board);
    // Counted after the rebuild, which replays the failing pairs: they must not be recorded a
    // second time.
    EXPECT_EQ(client.sync.projects.errors().size(), 2);
}

TEST_F(Replay, AGroupGetsItsFieldsAndKeepsItsMembersThroughAChange) {
    const auto part = replayPart();
    EXPECT_EQ(part->schName, "R1");
    replay({changeOf(*part, {{"schName", "R2"}}), changeOf(*pad, {{"schName", "P"}})});

    ASSERT_EQ(store.elementList().size(), 2);
    EXPECT_EQ(store.elementList().at(1)->schName, "R2");
    // Index 1 among all that the part contains is the pad of the inner group, so a change must
    // reach a member that lies two levels down.
    EXPECT_EQ(store.elementList().at(1)->getAllContaining().at(1)->schName, "P");
}

TEST_F(Replay, EveryGroupCommandIsUndoneExactly) {
    const auto part = replayPart();
    const QString before = describeBoard();
    const auto copy = part->CreateCopyOfGroup();
    copy->moveWithOffset({20, 0});

    // Each command is done, undone, done again and undone, so every round starts from the same
    // board. The check that the text differs from before rules out a command that does nothing.
    for (const SnippetPartial& command : {buildUngroupSnippet({part.get()}), buildDeleteGroupSnippet({part.get()}),
                                          buildDuplicateGroupSnippet(*part, *copy)}) {
        commitEdit({command});
        const QString after = describeBoard();
        EXPECT_NE(after, before);
        commitUndo();
        EXPECT_EQ(describeBoard(), before);
        commitEdit({command});
        EXPECT_EQ(describeBoard(), after);
        commitUndo();
    }
    EXPECT_EQ(rebuiltBoard(), before);
}

TEST_F(Replay, ADuplicateArrivesOnceUnderItsOwnUuids) {
    const auto part = replayPart();
    const auto copy = part->CreateCopyOfGroup();
    const SnippetPartial command = buildDuplicateGroupSnippet(*part, *copy);
    // A deep copy, so erasing from the entry below leaves the first command with its content.
    SnippetPartial withoutContent = command;
    json::object& entry = withoutContent.afterState["structure"].at(0).as_object();
    entry.erase("content");
    entry.erase("group");

    for (const SnippetPartial& duplicate : {command, withoutContent}) {
        // Both pairs of this edit bring the copy, one as a duplication and one as a plain
        // creation. The second must not add another: the list has the board, the part and a single
        // copy.
        commitEdit({duplicate, creationOf(*copy)});
        ASSERT_EQ(store.elementList().size(), 3);
        EXPECT_EQ(store.elementList().back()->uuid, copy->uuid);
        EXPECT_EQ(store.elementList().back()->schName, "R1");
        // The mapping leads from each source uuid to that of its copy. The copies must answer to
        // these uuids even when the command came without its content.
        for (const auto& [source, copied] : copy->mapping)
            EXPECT_TRUE(store.FindElementByUuid(copied));
        // Takes the copy away again, as the next round brings it under the same uuids.
        commitEdit({buildDeleteGroupSnippet({copy.get()})});
    }
}

TEST_F(Replay, ACopiedMemberWithoutAUuidIsTheSameElementInEveryReplay) {
    const auto part = replayPart();
    const auto copy = part->CreateCopyOfGroup();
    SnippetPartial duplicate = buildDuplicateGroupSnippet(*part, *copy);
    // The loose pad of the copy, and the track inside its inner group.
    json::array& content = duplicate.afterState["structure"].at(0).at("content").as_array();
    for (json::value& member : content) {
        // erase returns the number of keys removed. It is 0 for the entry of the inner group,
        // which has no uuid at that level, so the first entry of its content loses its uuid
        // instead.
        if (member.as_object().erase("uuid") == 0)
            member.at("content").at(0).as_object().erase("uuid");
    }
    commitEdit({duplicate, creationOf(*copy)});
    const auto copied = stored<ElementGroup>(copy);
    ASSERT_TRUE(copied);
    QSet<QString> uuids;
    // A std::function, because the lambda has to call itself for nested groups.
    const std::function<void(const ElementGroup&)> collect = [&](const ElementGroup& group) {
        for (const ElementPtr& member : group.elements()) {
            uuids.insert(member->uuid);
            if (const auto* inner = member->as<ElementGroup>())
                collect(*inner);
        }
    };
    collect(*copied);
    EXPECT_FALSE(uuids.contains(QString()));
    EXPECT_EQ(uuids.size(), 4) << "the inner group, two pads and a track, each of its own";

    const QString board = describeBoard();
    // A uuid made up anew in each replay would change the text here.
    EXPECT_EQ(rebuiltBoard(), board);
    EXPECT_EQ(rebuiltBoard(), board);
}

TEST_F(Replay, AnUndeletedGroupDoesNotDoubleAMemberThatIsBackAlready) {
    const auto part = replayPart();
    // The pad comes back loose between the deletion and the undeletion of the part, so the
    // undeletion must bring the other members without adding the pad again.
    replay({buildDeleteGroupSnippet({part.get()}), creationOf(*pad), buildUnDeleteGroupSnippet({part.get()})});
    EXPECT_EQ(describeBoard().count(pad->uuid), 1);
    EXPECT_TRUE(stored<Track>(track));
}

/// Every group at any depth, with the number of its members.
std::map<QString, size_t> groupsIn(const ElementList& elements) {
    std::map<QString, size_t> groups;
    for (const ElementPtr& element : elements) {
        if (const auto* group = element->as<ElementGroup>()) {
            groups[group->uuid] = group->elements().size();
            // Nested groups are added beside the outer one. For replayPart the result is 2 for the
            // part (inner group and second pad) and 2 for the inner group (track and pad).
            groups.merge(groupsIn(group->elements()));
        }
    }
    return groups;
}

/// A collaborator's edits that reach the part of `replayPart`, [[track, pad], second pad], which they saw other than
/// the server's order leaves it.
struct Crossing {
    const char* name;
    // Called with the part from the board while the test runs, as its uuids are not known yet when
    // the table is built.
    std::function<SnippetPartials(const ElementGroup& part)> edits;
    /// Or is it gone with every member; the inner group is gone either way.
    bool partKeepsTheSecondPad;
};

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.name;
}

const ElementGroup& innerOf(const ElementGroup& part) {
    // Relies on the layout of replayPart, with the inner group first and the second pad last. With
    // another element in front, as would give null here.
    return *part.elements().front()->as<ElementGroup>();
}

const PCBElement& secondPadOf(const ElementGroup& part) {
    return *part.elements().back();
}

const Crossing CROSSINGS[] = {
    // Deleted by one who saw them loose, after another had grouped them.
    {"DeletingTheMembersOfTheInnerGroup",
     [](const ElementGroup& part) {
         // The inner group loses both members and goes; the part goes on with the second pad
         // alone.
         return SnippetPartials{deletionOf(*innerOf(part).elements().front()),
                                deletionOf(*innerOf(part).elements().back())};
     },
     true},
    {"DeletingEveryMember",
     [](const ElementGroup& part) {
         return SnippetPartials{deletionOf(*innerOf(part).elements().front()),
                                deletionOf(*innerOf(part).elements().back()), deletionOf(secondPadOf(part))};
     },
     false},
    // A collaborator's undo brings members back loose while the part is deleted, and then the part is undeleted.
    {"UndeletingOnceTheInnerMembersAreBack",
     [](const ElementGroup& part) {
         // The track and the pad are already loose on the board when the undeletion comes. The
         // inner group would come back empty, so only the part with the second pad returns.
         return SnippetPartials{buildDeleteGroupSnippet({&part}), creationOf(*innerOf(part).elements().front()),
                                creationOf(*innerOf(part).elements().back()), buildUnDeleteGroupSnippet({&part})};
     },
     true},
    {"UndeletingOnceEveryMemberIsBack",
     [](const ElementGroup& part) {
         // Here the second pad is back as well, so the part has no member left to return with and
         // stays away.
         return SnippetPartials{buildDeleteGroupSnippet({&part}), creationOf(*innerOf(part).elements().front()),
                                creationOf(*innerOf(part).elements().back()), creationOf(secondPadOf(part)),
                                buildUnDeleteGroupSnippet({&part})};
     },
     false},
};

class ReplayCrossing : public Replay, public testing::WithParamInterface<Crossing> {};

/// A group whose members a crossing edit has all taken away is gone with them; one that keeps some stays.
TEST_P(ReplayCrossing, LeavesNoGroupWithoutMembers) {
    const auto part = replayPart();
    replay(GetParam().edits(*part));

    // A part that stays has one member, the second pad; otherwise the map is empty, so a leftover
    // group of any size or depth fails the comparison.
    const auto left =
        GetParam().partKeepsTheSecondPad ? std::map<QString, size_t>{{part->uuid, 1}} : std::map<QString, size_t>{};
    EXPECT_EQ(groupsIn(store.elementList()), left);
    const QString board = describeBoard();
    EXPECT_EQ(rebuiltBoard(), board);
}

INSTANTIATE_TEST_SUITE_P(Crossings, ReplayCrossing, testing::ValuesIn(CROSSINGS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Replay, TakingBackADeletionChangesNothingOnceEveryMemberIsBack) {
    const auto part = replayPart();
    // Both commands are built while the part is still on the board, before the deletion is
    // replayed.
    const SnippetPartial deletion = buildDeleteGroupSnippet({part.get()});
    SnippetPartial undeletion = buildUnDeleteGroupSnippet({part.get()});
    replay({deletion});
    // A reference, so the second call of restate sees the groups as they are after the members
    // came back.
    const TemporaryGroups& parked = client.sync.projects.container().temporaryGroups;
    // The members are still missing, so the undeletion has work to do and is kept. Once all three
    // are back, restate drops it.
    EXPECT_EQ(SnippetApplier::restate({undeletion}, parked).size(), 1);

    replay({creationOf(*pad), creationOf(*track), creationOf(*part->elements().back())});
    EXPECT_EQ(SnippetApplier::restate({undeletion}, parked).size(), 0);
}

TEST_F(Replay, OvertakingEditsOfOtherElementsNeedNoRebuildButTakeTheServersOrder) {
    commitEdit({creationOf(*pad)});
    const auto ownPad = stored<Pad>(pad);
    replay({creationOf(*track)});

    // This compares pointers: a rebuild would have put a new object in the place of the pad.
    EXPECT_EQ(stored<Pad>(pad), ownPad);
    const QString board = describeBoard();
    // The pad was drawn before the track arrived, yet the board must already have the order that a
    // full replay gives.
    EXPECT_EQ(rebuiltBoard(), board);
}

TEST_F(Replay, AConflictRebuildsAndKeepsWhatIsTheUsersOwn) {
    replay({creationOf(*track), changeOf(SettingsElement(1, {}, {}, 1.f), {{"complexityLevel", 0}, {"rasterSize", 2}}),
            changeOf(SettingsElement(0), {{"complexityLevel", 1}})});
    // The raster size, the selected layer and the temporary element are the user's own state and
    // in no snippet of the user's, so a rebuild from snippets alone would not bring them back.
    client.model.settings.setRasterSize(0.5f);
    client.model.layers.setSelectedLayer(PCBLayer::COPPER_TOP_0);
    store.addToTemporaryList(pad);
    commitEdit({changeOf(*track, {{"schName", "mine"}})});
    commitEdit({changeOf(SettingsElement({}, 80.f), {{"boardWidth", 100}})});

    // Only merged here; the draw in the next line meets both conflicting snippets at once.
    receive({changeOf(*track, {{"schName", "theirs"}, {"schUnit", "F"}})});
    replay({changeOf(SettingsElement({}, 80.f, 50.f), {{"boardWidth", 90}, {"boardHeight", 60}})});

    // The user's edits count as later than those from the server, so "mine" wins over "theirs" and
    // 100 over 90. The unit "F" and the height 60, which only the others changed, come through.
    EXPECT_EQ(stored<Track>(track)->schName, "mine");
    EXPECT_EQ(stored<Track>(track)->schUnit, "F");
    EXPECT_EQ(store.board().width, 100);
    EXPECT_EQ(store.board().height, 60);
    EXPECT_EQ(client.sync.projects.container().sessionSnippets.size(), 2);
    EXPECT_EQ(store.temporaryElementList, ElementList{pad});
    // The snippet's raster size of 2 must not replace the 0.5 that the user chose after it.
    EXPECT_EQ(client.model.settings.RasterSize(), 0.5f);
    EXPECT_EQ(client.model.layers.SelectedLayer(), PCBLayer::COPPER_TOP_0);
}

} // namespace
} // namespace lumetra
