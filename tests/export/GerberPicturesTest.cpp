/*
 * Renders the exported files with gerbv and checks the pictures rather than the text. A Picture
 * made from a file is compared with one made from the SVG of the same store, or asked for its
 * inked area or for ink at a point in millimetres. Files are written from the store as it is at
 * the call, so several tests take a picture first and change the elements afterwards.
 */
#include "ExportFixture.h"
#include "model/elements/PadCopper.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/svg/SvgFragment.h"
#include "support/SampleBoard.h"

// What a factory would see: the files as gerbv reads them.
namespace lumetra::test {
namespace {

using SampleBoard::Texts;

class GerberPictures : public ExportFixture {
protected:
    /// Leaves in the store only those elements, taken out of their groups.
    void keepOnly(std::initializer_list<ElementKind> kinds) {
        // Clones are collected before the store is cleared and added afterwards, so they do not
        // depend on what clearing does to the originals. A second call can only narrow the choice
        // further.
        ElementList kept;
        for (const ElementPtr& element : store.getAllElementsExplodeGroups()) {
            if (std::ranges::count(kinds, element->kind()) > 0)
                kept.push_back(element->clone());
        }
        store.clearElements(true);
        store.AddElements(kept);
    }
};

TEST_F(GerberPictures, OfEveryLayerAgreeWithTheSvg) {
    SampleBoard::load(Texts::Without);
    for (const PCBLayer layer : SampleBoard::LAYERS) {
        EXPECT_TRUE(gerbv(layerFile(layer)).agreesWith(Picture::ofSvg(svg({.activeLayers = {layer}}))))
            << layer.description();
    }
}

TEST_F(GerberPictures, ShowTextsWhereTheirLayoutPutsThem) {
    SampleBoard::load(Texts::With);
    keepOnly({ElementKind::Text});
    QString letters;
    for (const ElementPtr& text : LayerManager::getElementsOnLayer(TOP)) {
        // Fills the first contour of each outline block.
        for (const RegionBlock& block : text->as<Text>()->layout().outlines())
            letters += SvgFragment::filledPolyline(block.contours.at(0), {}, "black");
    }
    // Slips the letters in before the closing tags of the drawing. If svg() no longer contained
    // this pair of tags, nothing would be inserted and the comparison would lack the letters.
    const QString drawing = svg({}).replace("</g></g>", letters + "</g></g>");
    EXPECT_TRUE(gerbv(layerFile(TOP)).agreesWith(Picture::ofSvg(drawing)));
}

TEST_F(GerberPictures, HaveEveryDrillInItsPad) {
    SampleBoard::load(Texts::Without);
    for (const PCBLayer layer : {TOP, BOTTOM}) {
        const Picture drills = gerbv(drillFile({layer}));
        const Picture copper = gerbv(layerFile(layer));
        const Picture drilled = Picture::ofSvg(svg({.activeLayers = {layer, PCBLayer::DRILLING}}));
        EXPECT_TRUE(copper.covers(drills, 0));

        float area = 0;
        for (const ElementPtr& element : store.getAllElementsExplodeGroups()) {
            // Counts just the pads with copper on this layer at the board's level, since the drill
            // file is made for this one layer.
            if (const Pad* pad = element->as<Pad>();
                pad && padCopperOn(*pad, layer, {store.board().complexityLevelId})) {
                EXPECT_TRUE(drills.hasInkAt(pad->position));
                EXPECT_FALSE(drilled.hasInkAt(pad->position));
                // The width of a hole is its diameter, so a 0.8 mm hole adds about 0.5 square
                // millimetres.
                area += std::numbers::pi_v<float> * pad->hole.width * pad->hole.width / 4;
            }
        }
        // Without a pad found, the checks in the loop would never have run and an empty drill file
        // would pass.
        ASSERT_GT(area, 0);
        EXPECT_NEAR(drills.inkArea(), area, area / 10);
    }
}

TEST_F(GerberPictures, OpenTheMasksOverThePadsOfGroupsToo) {
    SampleBoard::load(Texts::With);
    const Picture grownMask = gerbv(maskFile(TOP));
    // Configurations made afresh add no growth, so these openings can be compared with the bare
    // pads.
    m_config.solderMaskConfig = {};
    m_config.smdMaskConfig = {};
    const Picture mask = gerbv(maskFile(TOP));
    const Picture paste = gerbv(pasteFile(TOP));
    EXPECT_TRUE(grownMask.covers(mask, 0));
    // The growth is more than the default allowance accepts, but lies within 5.
    EXPECT_FALSE(mask.covers(grownMask));
    EXPECT_TRUE(mask.covers(grownMask, 5));

    // The pictures above were taken from the full board. Now the store is cut down to the pads, so
    // that the SVG shows just what the mask should open, and then to the SMD pads for the paste.
    keepOnly({ElementKind::Pad, ElementKind::SMDPad});
    EXPECT_TRUE(mask.agreesWith(Picture::ofSvg(svg({.activeLayers = {TOP}}))));
    keepOnly({ElementKind::SMDPad});
    EXPECT_TRUE(paste.agreesWith(Picture::ofSvg(svg({.activeLayers = {TOP}}))));
}

TEST_F(GerberPictures, LeaveCoveredPadsOutOfTheMaskAndPastelessOnesOutOfThePaste) {
    const PositionableBasicShape copper(TOP, 3, 2, ShapeType::Rectangular);
    add<SMDPad>(MetricCoord{10, 10}, 0, TOP, copper);
    add<SMDPad>(MetricCoord{20, 10}, 0, TOP, copper).noMaskOpening = true;
    add<SMDPad>(MetricCoord{30, 10}, 0, TOP, copper).noPaste = true;
    addPad({40, 10}, 1, copper).noMaskOpening = true;
    addPad({50, 10}, 1, copper);

    const Picture mask = gerbv(maskFile(TOP));
    const Picture paste = gerbv(pasteFile(TOP));
    const Picture files = gerbv(layerFile(TOP));
    const Picture image = Picture::ofSvg(svg({.activeLayers = {TOP}}));
    const auto inked = [](const Picture& picture) {
        std::string marks;
        // Looks 0.8 mm above the centre: inside the copper, which reaches 1 mm up, but outside the
        // drilled hole with its radius of 0.5 mm.
        for (const float x : {10, 20, 30, 40, 50})
            marks += picture.hasInkAt({x, 10.8f}) ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(inked(mask), "x.x.x");
    // The pad without a mask opening still gets paste. The two through-hole pads get none.
    EXPECT_EQ(inked(paste), "xx...");
    EXPECT_EQ(inked(files), "xxxxx") << "the copper stays";
    EXPECT_EQ(inked(image), "xxxxx");
}

TEST_F(GerberPictures, OfInvertedMasksCoverAllButThePads) {
    add<SMDPad>(MetricCoord{10, 10}, 0, TOP, PositionableBasicShape(TOP, 4.4f, 1.4f, ShapeType::Rectangular));
    m_config.solderMaskConfig.isInverted = true;
    m_config.smdMaskConfig.isInverted = true;
    for (const QByteArray& file : {maskFile(TOP), pasteFile(TOP)}) {
        const Picture mask = gerbv(file);
        EXPECT_FALSE(mask.hasInkAt({10, 10}));
        // The pad grows by 0.3 mm on every side to 5 x 2 mm, which is missing from the 80 x 50 mm
        // of the board.
        EXPECT_NEAR(mask.inkArea(), 80 * 50 - 5 * 2, 1);
    }
}

TEST_F(GerberPictures, KeepATrackWholeUnderALaterLetterWithAHole) {
    add<Track>(CoordList{{2, 15}, {30, 15}}, 0.5f, TOP);
    // Taken before the letter is added, as the measure for what must remain of the track.
    const Picture track = gerbv(layerFile(TOP));
    const MetricCoord middle =
        add<Text>(MetricCoord{10, 10}, 0, 10, "O", false, TOP).containerRectangle()->CenterCoord();

    const Picture both = gerbv(layerFile(TOP));
    EXPECT_TRUE(both.covers(track, 0));
    // The point lies in the hole of the O, 2 mm off its middle and so clear of the track. The next
    // point is on the ring and shows that the letter was drawn.
    EXPECT_FALSE(both.hasInkAt(middle.add({0, 2})));
    EXPECT_TRUE(both.hasInkAt({middle.x, 19.6f}));
}

TEST_F(GerberPictures, AreTheSameWhateverTheProjectIsCalled) {
    addPad({10, 10}, 1, {TOP, 2, 2, ShapeType::Rounded});
    const auto files = [this] { return QByteArrayList{layerFile(TOP), maskFile(TOP), drillFile({TOP})}; };
    const QByteArrayList plain = files();
    // Titles that would break a file if they were copied as they are: M02 and M30 end a program,
    // LPC turns drawing into erasing, and the last one is not ASCII.
    for (const char* title : {"a*b/../100%", "x\nM02*\r\nM30\n%LPC*%", "Trükk ✓"}) {
        setTitle(title);
        const QByteArrayList named = files();
        for (int i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(gerbv(named[i]).image(), gerbv(plain[i]).image()) << title;
            // From space to tilde, plus the line feed: a carriage return fails too.
            EXPECT_THAT(named[i].toStdString(), testing::MatchesRegex("[ -~\n]*"));
        }
    }
}

TEST_F(GerberPictures, OfALayerWithoutElementsAreBlank) {
    // A file is still written for an empty layer, and gerbv must be able to read it.
    for (const QByteArray& file : {layerFile(TOP), maskFile(TOP), pasteFile(TOP)})
        EXPECT_EQ(gerbv(file).inkArea(), 0);
}

} // namespace
} // namespace lumetra::test
