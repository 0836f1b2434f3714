/*
 * Checks how the element store finds, adds, removes, replaces and clears elements, and what it
 * tells its listeners meanwhile. The tests act through the store and helpers of the ModelTest
 * fixture; padAt and groupOf give elements that belong to no store until add puts them in,
 * directly or as part of a group. Edits made while a Batch lives reach elementsChanged and
 * renderRequested when it ends, so the checks on those signals' results come after that point.
 */
#include "ModelTest.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/SettingsElement.h"

#include <random>

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ElementStore = ModelTest;

TEST_F(ElementStore, FindsElementsAndGroupsByUuid) {
    const auto pad = padAt({});
    const auto inner = groupOf({pad});
    const auto track = add(trackThrough({}));
    const auto outer = add(groupOf({inner}));

    // FindElementByUuid reaches every depth, groups included. The flag of findByUuid picks the
    // depth instead: true looks through the leaves and does not find a group itself, false looks
    // at the top level and misses a grouped pad.
    EXPECT_EQ(store.FindElementByUuid(inner->uuid), inner);
    EXPECT_EQ(store.findByUuid(pad->uuid, true), pad);
    EXPECT_EQ(store.findByUuid(outer->uuid, false), outer);
    EXPECT_FALSE(store.findByUuid(outer->uuid, true));
    EXPECT_FALSE(store.findByUuid(pad->uuid, false));
    // The answer follows the order of the store, not the order asked for. It names track once
    // although its uuid is given twice, and leaves out pad because it is nested.
    EXPECT_THAT(store.findAllByUuid({outer->uuid, pad->uuid, track->uuid, track->uuid}), ElementsAre(track, outer));
    EXPECT_THAT(store.getAllElementsExplodeGroups(), ElementsAre(store.elementList()[0], track, pad));
    // Here the order asked for counts: pad and inner both climb to outer, which the unique form
    // lists once and the other form twice.
    EXPECT_THAT(store.getTopLevelItemsUnique({pad, track, inner}), ElementsAre(outer, track));
    EXPECT_THAT(store.getTopLevelItems({pad, track, inner}), ElementsAre(outer, track, outer));
    const auto lastTrack = add(trackThrough({}));
    EXPECT_EQ(store.getLastElementByType(ElementKind::Track), lastTrack);
    EXPECT_FALSE(store.getLastElementByType(ElementKind::Pad)) << "only the top level is searched";

    // The old value has to be copied before it is replaced, to show that the lookup forgets it as
    // well as learning the new one.
    const QString oldUuid = pad->uuid;
    pad->generateNewUUID();
    EXPECT_FALSE(store.FindElementByUuid(oldUuid));
    EXPECT_EQ(store.FindElementByUuid(pad->uuid), pad);
}

TEST_F(ElementStore, TellsTheViewsOnceForABatchAndTheRecorderAtOnce) {
    const auto pad = padAt({});
    const auto group = add(groupOf({pad}));
    const auto doomed = add(trackThrough({}));
    const auto fresh = padAt({});
    std::vector<ElementChanges> told;
    std::vector<float> xBeforeEdit;
    int renders = 0;
    QObject::connect(&store, &PCBElementsHolder::elementsChanged,
                     [&](const auto& changes) { told.push_back(changes); });
    QObject::connect(&store, &PCBElementsHolder::renderRequested, [&] { ++renders; });
    QObject::connect(&store, &PCBElementsHolder::elementAboutToChange,
                     [&](const ElementPtr& element) { xBeforeEdit.push_back(element->as<Pad>()->position.x); });

    // Neither a null element nor the move of a pad that is still outside the store may be
    // announced; the counts below leave room for the batch alone.
    store.AddElement(nullptr);
    fresh->moveWithOffset({7, 0});
    {
        const PCBElementsHolder::Batch batch;
        pad->mirrorHorizontal({1, 0});
        add(fresh)->moveWithOffset({1, 0});
        store.RemoveElement(doomed);
        store.RemoveElement(add(padAt({})));
        // The slot runs before the edit: pad is seen at 0 before the mirror at x = 1 takes it to
        // 2, and fresh at 7 before it goes to 8.
        EXPECT_THAT(xBeforeEdit, ElementsAre(0, 7));
        EXPECT_EQ(renders, 0);
    }
    EXPECT_EQ(renders, 1);
    ASSERT_EQ(told.size(), 1u);
    // Only the net effect is told. A pad added and then moved counts as added, one added and
    // removed again appears nowhere, and the mirrored pad is reported through its top-level group.
    EXPECT_THAT(told[0].removed, ElementsAre(doomed));
    EXPECT_THAT(told[0].added, ElementsAre(fresh));
    EXPECT_THAT(told[0].changed, ElementsAre(group));
}

TEST_F(ElementStore, AReplacementTakesThePlaceTheSelectionAndTheRubberBands) {
    const auto first = add(padAt({}));
    const auto member = padAt({});
    const auto sibling = padAt({});
    const auto group = add(groupOf({member, sibling}));
    first->setSelected(true);
    // One end is a top-level pad and the other a group member, so both kinds of replacement have
    // to carry the band over.
    store.connectionList.push_back({first, member});

    const auto newFirst = first->CreateCopy(false);
    const auto newMember = member->CreateCopy(false);
    EXPECT_TRUE(store.replaceElement(first, newFirst));
    EXPECT_TRUE(store.replaceElement(member, newMember));
    // The previous call took member out of the store, so it has no place left to hand on.
    EXPECT_FALSE(store.replaceElement(member, padAt({})));
    EXPECT_THAT(design(), ElementsAre(newFirst, group));
    EXPECT_THAT(group->elements(), ElementsAre(newMember, sibling));
    EXPECT_TRUE(newFirst->isSelected());
    EXPECT_THAT(store.connectionList[0].getInvolvedElementsAsList(), ElementsAre(newFirst, newMember));

    store.RemoveElementHandleConnections(newFirst);
    EXPECT_THAT(store.connectionList, IsEmpty());
}

TEST_F(ElementStore, IndexesBoxesAndAnnouncementsFollowAnyRunOfChanges) {
    // A listener's copy of the list, keyed by drawing order. After this start it changes through
    // announcements alone, so a lost or misplaced one shows up as a difference from the store.
    std::map<quint64, ElementPtr> view{{store.drawingOrderOf(store.board()), store.elementList()[0]}};
    QObject::connect(&store, &PCBElementsHolder::elementsChanged, [&](const ElementChanges& changes) {
        // Removals go first, which lets an added element take a drawing order freed in the same
        // announcement; emplace fails on a key still in use.
        for (const ElementPtr& element : changes.removed)
            EXPECT_EQ(std::erase_if(view, [&](const auto& entry) { return entry.second == element; }), 1u);
        for (const ElementPtr& element : changes.added)
            EXPECT_TRUE(view.emplace(store.drawingOrderOf(*element), element).second);
    });
    // The fixed seed repeats the same run each time. Coordinates are whole numbers from 0 to 5,
    // few enough for many pads to overlap.
    std::mt19937 random(1);
    const auto somewhere = [&] { return MetricCoord{float(random() % 6), float(random() % 6)}; };
    ElementList made{add(padAt({}))};

    for (int round = 0; round < 150; ++round) {
        // The optional lets reset end the batch before the checks, in the middle of the loop body.
        std::optional<PCBElementsHolder::Batch> batch(std::in_place);
        // Now and then so many boxes change at once that the spatial index is built anew rather than mended.
        if (round % 50 == 25) {
            for (int pad = 0; pad < 300; ++pad)
                made.push_back(add(padAt(somewhere())));
        }
        for (int step = 0; step < 4; ++step) {
            // Copies, because a push_back on made may move its storage. Nothing leaves made, so
            // either element may be outside the store by now, and both may be the same one.
            const ElementPtr one = made[random() % made.size()];
            const ElementPtr other = made[random() % made.size()];
            const std::vector<std::function<void()>> changes{
                [&] { made.push_back(add(padAt(somewhere()))); },
                [&] {
                    made.push_back(add(groupOf({one, other})));
                },
                [&] { store.AddElement(one); },
                [&] { store.RemoveElement(one); },
                [&] { store.replaceElement(one, made.emplace_back(padAt(somewhere()))); },
                [&] { one->moveWithOffset(somewhere().minus(somewhere())); },
                [&] {
                    // One offset serves the whole list. The loop runs over a copy, so that a
                    // change to the store's own list cannot upset it.
                    const MetricCoord offset = somewhere().minus(somewhere());
                    for (const ElementPtr& element : ElementList(store.elementList()))
                        element->moveWithOffset(offset);
                }};
            changes[random() % changes.size()]();
        }
        batch.reset();

        const MetricCoord point = somewhere();
        // The lookup by position must give the same elements in the same order as asking each one
        // in turn.
        const ElementList hits = store.getElementsAt(point);
        ElementList expectedHits = store.elementList();
        std::erase_if(expectedHits, [&](const ElementPtr& element) { return !element->contains(point); });
        ASSERT_EQ(hits, expectedHits);
        ASSERT_TRUE(std::ranges::equal(view | std::views::values, store.elementList()));
        for (const ElementPtr& element : made)
            ASSERT_EQ(store.FindElementByUuid(element->uuid), element->isInStore() ? element : nullptr);
    }
}

TEST_F(ElementStore, ClearingKeepsTheBoardsValues) {
    const auto pad = add(padAt({}));
    store.addToTemporaryList(padAt({}));
    // NAN leaves the height alone, and the second call changes nothing: the last check still finds
    // 3, 120 and 0.5, with the height at 50.
    SettingsElement(3, 120, NAN, 0.5f).applyToBoard();
    SettingsElement(99, -1, {}, 0).applyToBoard();

    // With false even the board leaves the list while temporary elements stay; true drops those
    // too and puts a board back under its fixed uuid.
    store.clearElements(false);
    EXPECT_THAT(store.elementList(), IsEmpty());
    EXPECT_FALSE(pad->isInStore() || store.FindElementByUuid(pad->uuid));
    EXPECT_EQ(store.temporaryElementList.size(), 1u);

    store.clearElements(true);
    EXPECT_THAT(store.temporaryElementList, IsEmpty());
    const auto board = elementCast<Board>(store.FindElementByUuid("pcb_board_instance_uuid"));
    ASSERT_THAT(store.elementList(), ElementsAre(board));
    EXPECT_EQ(std::tuple(board->complexityLevelId, board->width, board->height, board->RasterSize()),
              std::tuple(3, 120.0f, 50.0f, 0.5f));
}

TEST_F(ElementStore, SomePreviewsFollowTheActiveLayer) {
    const auto pad = padAt({});
    const auto circle = std::make_shared<Circle>(MetricCoord(), 1, 1, PCBLayer::COPPER_BOTTOM_0);
    store.addToTemporaryList(circle);
    store.addToTemporaryList(pad);

    // Choosing a layer takes the pad's copper shape along, but neither its drill hole nor the
    // circle made for a given layer.
    layers.setSelectedLayer(PCBLayer::COPPER_TOP_0);
    EXPECT_EQ(pad->shape2.layer, PCBLayer::COPPER_TOP_0);
    EXPECT_EQ(pad->hole.layer, PCBLayer::DRILLING);
    EXPECT_EQ(circle->layer, PCBLayer::COPPER_BOTTOM_0);
    EXPECT_EQ(store.getTemporaryElementByType(ElementKind::Pad), pad);
}

TEST_F(ElementStore, ARubberBandSpreadsTheMarkOfOneEnd) {
    const Connection band{padAt({}), padAt({})};
    EXPECT_TRUE(band.isEqual({band.pad2, band.pad1}));
    EXPECT_FALSE(band.isEqual({band.pad1, padAt({})}));
    EXPECT_FALSE(band.selectForConnectionIfNeeded());

    band.pad2->setConnectionSelected(true);
    // The result says whether the call changed anything: true when it passes the mark on to pad1,
    // false when neither end or both ends carry it.
    EXPECT_TRUE(band.selectForConnectionIfNeeded());
    EXPECT_TRUE(band.isSelected());
    EXPECT_FALSE(band.selectForConnectionIfNeeded());
}

} // namespace
} // namespace lumetra::test
