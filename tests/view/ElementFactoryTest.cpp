#include "model/elements/Track.h"
#include "support/EditorTest.h"
#include "view/render/board/PCBElementFactory.h"

namespace lumetra::test {
namespace {

using ElementFactory = EditorTest;

// The check of every editor test, that replaying the recorded snippets gives the board, also holds here.
TEST_F(ElementFactory, EachSampleTrackIsRecordedAsAnEditOfItsOwn) {
    PCBElementFactory factory;
    factory.createTrack();
    factory.createTrack();

    EXPECT_EQ(newSnippets(), (std::vector<ActionType>{ActionType::CREATE, ActionType::CREATE}));
    ASSERT_EQ(elements().size(), 2);
    EXPECT_EQ(live<Track>(elements()[1]).coordList, (CoordList{{0, 0}, {5, 2}}));
    EXPECT_EQ(live<Track>(elements()[1]).layer, PCBLayer::COPPER_BOTTOM_0);
}

} // namespace
} // namespace lumetra::test
