/*
 * Checks whole export runs: which files come out for a board level, a layer list and a set of
 * options, what is reported when an element lies too far out, how previews are requested and
 * polled, and how an exported file is labelled. The Gerber tests change m_config, the store and
 * the shared Board::Instance(), then let files() build the pack anew. The preview tests send their
 * requests through a FaultProxy in front of a test server, hold chosen requests or replies there,
 * and heal the proxy to let them go.
 */
#include "ExportFixture.h"
#include "export/GerberExporter.h"
#include "export/conversion/SvgExportRepository.h"
#include "export/files/ExportItem.h"
#include "export/svg/PDFPaperDataSet.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Track.h"
#include "protocol/ApiPaths.h"
#include "support/FaultProxy.h"
#include "support/GerberReaders.h"
#include "support/Outcome.h"
#include "support/SampleBoard.h"
#include "support/TestAccount.h"
#include "support/TestPlatform.h"
#include "support/TestServer.h"
#include "sync/net/NetServices.h"

#include <QCryptographicHash>

namespace lumetra::test {
namespace {

using namespace std::chrono_literals;

class GerberRun : public ExportFixture {
protected:
    // Builds a new exporter on each call from the store, the board and m_config as they stand, so
    // a test may change these between two calls.
    std::vector<GerberExportFile> files() const {
        return GerberExporter(store.elementList(), store.board(), {.name = "demo"}, m_config).makePack().exportFiles();
    }

    QString names() const {
        QStringList names;
        // Takes what stands between the first and the second dot of the file name. This works
        // because the project name "demo" has no dot of its own.
        for (const GerberExportFile& file : files())
            names << file.fileName.section('.', 1, 1);
        return names.join(' ');
    }
};

TEST_F(GerberRun, MakesTheFilesThatTheLevelAndTheOptionsCallFor) {
    // The names below follow the order of this list, not a fixed layer order. DRILLING and INFO
    // give no file at either level.
    m_config.layerList = {PCBLayer::SILKSCREEN_BOTTOM, BOTTOM,        PCBLayer::BOARD_OUTLINE, PCBLayer::SILKSCREEN_TOP,
                          PCBLayer::DRILLING,          PCBLayer::INFO};
    m_config.solderMaskConfig.isTopNeeded = true;
    Board::Instance().complexityLevelId = 0;
    // At level 0 the bottom silkscreen is dropped although it is listed. The option for the top
    // mask gives the mask and paste of the bottom instead, and level 1 shows that the same options
    // ask for no paste there.
    EXPECT_EQ(names(), "bottom_layer board_outline topsilkscreen soldermask_bottom solderpaste_bottom");

    Board::Instance().complexityLevelId = 1;
    EXPECT_EQ(names(), "bottomsilkscreen bottom_layer board_outline topsilkscreen soldermask_top");

    Board::Instance().complexityLevelId = 2;
    m_config = {.smdMaskConfig = {.isBottomSmdNeeded = true, .isTopSmdNeeded = true},
                .solderMaskConfig = {.isBottomNeeded = true},
                .excellonConfig = {true},
                .layerList = {TOP, PCBLayer::COPPER_TOP_1, PCBLayer::COPPER_BOTTOM_1, BOTTOM}};
    // The layers come first, then the masks and pastes with the bottom before the top, and the
    // drill file last.
    EXPECT_EQ(names(), "top_layer internal_copper_top_1 internal_copper_bottom_1 bottom_layer soldermask_bottom "
                       "solderpaste_bottom solderpaste_top drills");
}

TEST_F(GerberRun, OfASingleSidedBoardKeepsItsFiles) {
    // Every file of every option, as the releases before plated holes wrote them.
    SampleBoard::load(SampleBoard::Texts::With);
    Board::Instance().complexityLevelId = 0;
    m_config.excellonConfig.isDrillFileNeeded = true;
    m_config.layerList = SampleBoard::LAYERS;
    // Name and content go into one hash in the order of the pack, so a renamed or moved file fails
    // as surely as a changed byte. The digest does not tell which file differs.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const GerberExportFile& file : files())
        hash.addData(file.fileName.toUtf8() + '\n' + file.content);
    EXPECT_EQ(hash.result().toHex(), "ec2af9ad5ab801c11f277d3710710d91e0745627");
}

TEST_F(GerberRun, GivesFilesThatBothIndependentReadersReadWithoutAWord) {
    m_config.excellonConfig.isDrillFileNeeded = true;
    m_config.solderMaskConfig.isTopNeeded = m_config.solderMaskConfig.isBottomNeeded = true;
    m_config.smdMaskConfig.isTopSmdNeeded = m_config.smdMaskConfig.isBottomSmdNeeded = true;
    std::map<QString, QByteArray> read;
    // The run is part of the key because file names repeat from run to run; without it a later
    // export would replace an earlier one in the map.
    const auto exportAt = [&](int level, const QString& run) {
        Board::Instance().complexityLevelId = level;
        m_config.layerList = ComplexityLevel{level}.layers();
        for (const GerberExportFile& file : files())
            read[run + "-" + file.fileName] = file.content;
    };
    // Without a pad, the drill file has no holes.
    exportAt(1, "empty");
    SampleBoard::load(SampleBoard::Texts::With);
    for (const int level : {0, 1, 2})
        exportAt(level, "level" + QString::number(level));
    // As far from the origin as the files reach.
    addPad({999.9f, -999.9f}, 0.8f, {TOP, 0.1f, 0.1f, ShapeType::Rectangular});
    // A line of zero width that ends 0.01 mm short of the 1000 mm at which the next test expects a
    // refusal.
    add<Track>(CoordList{{-999.99f, 0}, {999.99f, 999.99f}}, 0.0f, BOTTOM);
    exportAt(1, "far");
    EXPECT_EQ(readerComplaints(read).toStdString(), "");
}

TEST_F(GerberRun, RefusesAnElementThatTheFilesCannotReach) {
    addPad({1000, 10}, 0.8f, {TOP, 1, 1, ShapeType::Rectangular});
    m_config.layerList = {TOP};
    EXPECT_THROW(files(), CoordinateConfig::OutOfFormat);
    // With no layer left to write, the exception can come only from the mask.
    m_config.layerList = {};
    m_config.solderMaskConfig.isTopNeeded = true;
    // The masks reach it too.
    EXPECT_THROW(files(), CoordinateConfig::OutOfFormat);

    const TestPlatform platform;
    std::optional<GerberExportResult> result;
    // Unlike makePack(), run() turns the exception into a status for its callback. No events are
    // run before the check, so the callback must have been called by the time run() returns.
    GerberExporter(store.elementList(), store.board(), {.name = "demo"}, m_config)
        .run(nullptr, [&](const GerberExportResult& finished) { result = finished; });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, GerberExportResult::Status::OutOfReach);
    EXPECT_THAT(result->notice().toStdString(), testing::HasSubstr("1 m or more"));
}

TEST_F(GerberRun, NamesTheLayersOfElementsThatNoFileHolds) {
    const auto leftOut = [this] {
        QStringList names;
        for (const PCBLayer layer :
             GerberExporter(store.elementList(), store.board(), {.name = "demo"}, m_config).leftOutLayers())
            names << layer.description();
        return names.join(", ");
    };
    add<SMDPad>(MetricCoord{10, 10}, 0, TOP, PositionableBasicShape(TOP, 1, 1, ShapeType::Rectangular));
    // A group with parts on two layers: its parts must be looked at one by one, since BOTTOM is
    // exported below and the bottom silkscreen is not at level 0.
    auto part = std::make_shared<ElementGroup>();
    part->addElement(std::make_shared<Track>(CoordList{{0, 0}, {5, 0}}, 0.2f, PCBLayer::SILKSCREEN_BOTTOM));
    part->addElement(std::make_shared<Track>(CoordList{{0, 0}, {5, 0}}, 0.2f, BOTTOM));
    store.AddElement(part);
    // This layer is missing from the list too, yet no expectation names it: elements on INFO are
    // not reported.
    add<Track>(CoordList{{0, 2}, {5, 2}}, 0.2f, PCBLayer::INFO);

    m_config.layerList = {BOTTOM, PCBLayer::SILKSCREEN_TOP, PCBLayer::SILKSCREEN_BOTTOM, PCBLayer::BOARD_OUTLINE};
    Board::Instance().complexityLevelId = 0;
    EXPECT_EQ(leftOut(), "Silkscreen Bottom, Copper Top") << "a single-sided board has neither";
    Board::Instance().complexityLevelId = 1;
    EXPECT_EQ(leftOut(), "Copper Top") << "the order leaves it out";
    m_config.layerList.push_back(TOP);
    EXPECT_EQ(leftOut(), "");
}

TEST_F(GerberRun, WithoutHolesStillGivesADrillFileThatLoads) {
    addPad({10, 10}, 1, {TOP, 2, 2, ShapeType::Rounded});
    m_config.excellonConfig.isDrillFileNeeded = true;
    m_config.layerList = {PCBLayer::SILKSCREEN_TOP};
    // The drill file is the last of the pack. With no copper layer exported, the hole of the pad
    // is not drilled; once TOP is listed, it is.
    EXPECT_EQ(gerbv(files().back().content).inkArea(), 0);
    m_config.layerList = {TOP};
    EXPECT_TRUE(gerbv(files().back().content).hasInkAt({10, 10}));
}

class Previews : public ExportFixture {
protected:
    Previews() {
        // The constructor body runs when the members below exist, so the proxy has its address.
        // The URL is set before signUp() so that signing up uses it too.
        m_platform.services.configuration.serverUrl = m_proxy.url();
        signUp();
    }

    TestPlatform m_platform;
    NetServices m_net;
    TestServer m_server;
    // Must stay below m_server: members are built in the order of declaration, and this one needs
    // the server's address.
    FaultProxy m_proxy{m_server.address()};
};

TEST_F(Previews, AreAskedForAsPngOfTheRoundedSize) {
    const auto fields = [](const SvgDescription& request) {
        return std::tuple(request.requestedWidthInMm, request.requestedHeightInMm, request.requestedDpi,
                          request.requestedType, request.needImmediateReference);
    };
    using enum RequestedExportType;
    const SvgExportRepository repository({});
    // Both sizes lie halfway between whole millimetres and go to the even one: 81.5 becomes 82 and
    // 50.5 becomes 50.
    Board::Instance().setSize(81.5f, 50.5f);
    const ExporterConfig image{.resolution = 1200, .type = JPG};
    const ExporterConfig sheet{.resolution = 600, .type = PDF, .paperType = PDFPaperDataSet::PAPER_US_LETTER_PORTRAIT};

    // A preview keeps neither the resolution nor the type of the configuration: 1200 dpi JPG is
    // asked for as 600 dpi PNG. For a PDF the size is that of the paper, 215.9 x 279.4 mm rounded,
    // not that of the board.
    EXPECT_EQ(fields(repository.constructDescriptionForPreviewBasedOnCurrentProjectState(image)),
              std::tuple(82, 50, 600, PNG, true));
    EXPECT_EQ(fields(repository.constructDescriptionForPreviewBasedOnCurrentProjectState(sheet)),
              std::tuple(216, 279, 160, PNG, true));
    EXPECT_EQ(fields(repository.constructDescriptionForExportingBasedOnCurrentProjectState(image)),
              std::tuple(82, 50, 1200, JPG, false));
    // No name was given to the repository, yet the request must carry one.
    EXPECT_NE(repository.constructDescriptionForExportingBasedOnCurrentProjectState(image).projectName, "");
}

TEST_F(Previews, ThatNeverGetReadyEndInOneErrorAfterThirtyPolls) {
    m_proxy.inject(FaultProxy::Fault::HoldRequest, ApiPaths::GET_FILE_META);
    // Polls every 2 ms instead of at the default pace, so that thirty polls pass quickly.
    SvgExportRepository repository({.name = "demo"}, 2ms);
    Outcome<QString> preview;
    repository.getPreview({}, preview);
    EXPECT_FALSE(preview.succeeded());

    // The replies that come now are too late, whatever they say.
    m_proxy.heal();
    ASSERT_TRUE(waitUntil([&] { return m_proxy.count(ApiPaths::GET_FILE_META) >= 30; }));
    // Time for about a hundred more polls at 2 ms, so a poll that went on after the error would
    // raise the count above 30.
    runEventsFor(200ms);
    EXPECT_EQ(m_proxy.count(ApiPaths::GET_FILE_META), 30);
    EXPECT_EQ(preview.calls(), 1);
}

TEST_F(Previews, ReportNothingOnceANewerOneIsAskedFor) {
    SvgExportRepository repository({.name = "demo"});
    Outcome<QString> late;
    Outcome<QString> polling;
    Outcome<QString> newest;
    // Holds one reply to the first step, which stops the first preview before it can poll. The
    // second preview passes that step and is stopped at its polling instead.
    m_proxy.inject(FaultProxy::Fault::HoldReply, ApiPaths::SVG_EXPORT, 1);
    repository.getPreview({}, late);
    ASSERT_TRUE(waitUntil([&] { return m_proxy.heldCount() == 1; }));
    m_proxy.inject(FaultProxy::Fault::HoldReply, ApiPaths::GET_FILE_META);
    repository.getPreview({}, polling);
    ASSERT_TRUE(waitUntil([&] { return m_proxy.heldCount() >= 2; }));

    repository.getPreview({}, newest);
    // Healed only after the third request, so the held replies arrive when both older previews are
    // already outdated.
    m_proxy.heal();
    const QByteArray uuid = newest.value().toUtf8();
    EXPECT_TRUE(m_proxy.exchanges(ApiPaths::SVG_EXPORT).back().reply->contains(uuid));
    EXPECT_EQ(late.calls() + polling.calls(), 0);
}

TEST(ExportedFile, ShowsItsKindAndSize) {
    // Sizes are divided by 1024 and shown with at most two decimals, without trailing zeros: 1000
    // / 1024 = 0.977 gives 0.98, and 1536 gives 1.5. There is no larger unit, so 1 << 20 bytes
    // stay 1024 kB.
    const std::tuple<const char*, int, const char*> files[] = {
        {"application/zip", 1536, "GBR 1.5 kB"}, {"application/gerber", 1000, "GBR 0.98 kB"},
        {"image/jpeg", 0, "JPG 0 kB"},           {"image/svg+xml", 128, "SVG 0.12 kB"},
        {"application/pdf", 384, "PDF 0.38 kB"}, {"IMAGE/PNG", 1 << 20, "OTHER 1024 kB"}};
    for (const auto& [mimeType, size, shown] : files) {
        const ExportItem item({.mimeType = mimeType, .size = size});
        EXPECT_EQ(item.typeText() + ' ' + item.sizeText(), shown);
    }
}

} // namespace
} // namespace lumetra::test
