/*
 * Follows an export from the collected files through the temporary folder and the zip archive to
 * the upload. Most tests build a pack with packOf, run it with deliver and look into the archive
 * with entriesOf, while filesIn shows what is left on disk. A project without a uuid is kept
 * locally, and one with a uuid goes on to the upload, for which one test starts a server. The
 * cases also cover awkward project names, folders that cannot be written and an upload that fails.
 */
#include "base/ZipUtility.h"
#include "export/package/FileSystemUtil.h"
#include "export/package/GerberExportPack.h"
#include "protocol/ApiPaths.h"
#include "support/Outcome.h"
#include "support/Paths.h"
#include "support/Printers.h"
#include "support/TestAccount.h"
#include "support/TestPlatform.h"
#include "support/TestServer.h"
#include "support/Wait.h"
#include "sync/net/NetServices.h"
#include "sync/net/endpoints/FileEndpoints.h"

#include <QDir>
#include <QXmlStreamReader>

namespace lumetra::test {
namespace {

using enum GerberExportFileType;
using enum GerberExportResult::Status;
using FileSystemUtil::DIR_EXPORTED_TEMP;
using FileSystemUtil::DIR_EXPORTED_ZIP;

class ExportPackage : public testing::Test {
protected:
    static GerberExportPack packOf(const ProjectMeta& project) {
        GerberExportPack pack(project, {1});
        pack.addFile(OUTMOST_COPPER, PCBLayer::COPPER_TOP_0, "M02*");
        return pack;
    }

    // Delivery answers through a callback, so this waits until the result is there. If none comes,
    // value() throws and ends the test instead of handing on an empty result.
    static GerberExportResult deliver(const GerberExportPack& pack) {
        QObject context;
        std::optional<GerberExportResult> result;
        pack.deliver({.layerList = {PCBLayer::COPPER_TOP_0}}, &context, [&](const auto& given) { result = given; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value();
    }

    // Entries are keyed by name, so two of the same name would count as one.
    static QMap<QString, QByteArray> entriesOf(const GerberExportResult& result) {
        QMap<QString, QByteArray> entries;
        for (const ZipEntry& entry : ZipUtility::extractAll(readFile(result.archivePath)))
            entries[entry.name] = entry.content;
        return entries;
    }

    // Hidden files are included so that a leftover with a leading dot is noticed too. Subfolders
    // are not listed.
    static QStringList filesIn(const DirectoryItem& folder) {
        return QDir(folder.getAbsolutePath()).entryList(QDir::Files | QDir::Hidden);
    }

    // The platform is declared first, so it exists before the network services and is destroyed
    // after them.
    TestPlatform m_platform;
    NetServices m_net;
};

TEST_F(ExportPackage, NamesEachFileByItsKindAndSide) {
    const std::tuple<GerberExportFileType, PCBLayer, const char*> files[] = {
        {OUTMOST_COPPER, PCBLayer::COPPER_TOP_0, "demo.top_layer.gbr"},
        {OUTMOST_COPPER, PCBLayer::COPPER_BOTTOM_0, "demo.bottom_layer.gbr"},
        {COPPER, PCBLayer::COPPER_TOP_2, "demo.internal_copper_top_2.gbr"},
        {COPPER, PCBLayer::COPPER_BOTTOM_1, "demo.internal_copper_bottom_1.gbr"},
        {SMD, PCBLayer::COPPER_TOP_0, "demo.solderpaste_top.gbr"},
        {SOLDERMASK, PCBLayer::COPPER_BOTTOM_0, "demo.soldermask_bottom.gbr"},
        {SILKSCREEN, PCBLayer::SILKSCREEN_TOP, "demo.topsilkscreen.gbr"},
        {SILKSCREEN, PCBLayer::SILKSCREEN_BOTTOM, "demo.bottomsilkscreen.gbr"},
        {BOARD_OUTLINE, PCBLayer::BOARD_OUTLINE, "demo.board_outline.gbr"},
        {DRILL, {}, "demo.drills.gbr"}};
    GerberExportPack pack({.name = "demo"}, {3});
    // Each file has its own expected name as content, which exposes files that were swapped.
    for (const auto& [type, layer, name] : files)
        pack.addFile(type, layer, name);
    // A file left in the temporary folder must neither get into the archive nor survive the
    // export.
    writeFile(DIR_EXPORTED_TEMP.filePath("leftover.gbr"), "of an earlier export");

    const GerberExportResult result = deliver(pack);
    const auto entries = entriesOf(result);
    // The content comes back with a line break added. As the map is const, a missing name yields
    // an empty value, which fails the comparison.
    for (const auto& [type, layer, name] : files)
        EXPECT_EQ(entries[name], QByteArray(name) + '\n');
    // The additional entry is info.xml.
    EXPECT_EQ(entries.size(), std::size(files) + 1);
    EXPECT_THAT(result.archivePath.toStdString(),
                testing::MatchesRegex(R"(.*/exported_zip/gbr_demo_[-0-9]{10}_[-0-9]{12}\.zip)"));
    EXPECT_THAT(filesIn(DIR_EXPORTED_TEMP), testing::IsEmpty());
}

TEST_F(ExportPackage, DescribesTheProjectInWellFormedXml) {
    // The title holds markup and the description a bell character, which XML 1.0 does not allow.
    // The first has to be escaped and the second left out, so that \"a\\a & b\" reads back as \"a
    // & b\".
    const QByteArray xml =
        entriesOf(deliver(packOf({.name = "Ä<b>", .description = "a\a & b", .created = "then"})))["info.xml"];
    QXmlStreamReader reader(xml);
    QStringList outline;
    // Flattens the document into names with a colon and the texts between them. A field without a
    // value, such as last_modified, shows as a name followed directly by the next.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            outline << reader.name().toString() + ':';
        else if (reader.isCharacters() && !reader.isWhitespace())
            outline << reader.text().toString();
    }
    EXPECT_FALSE(reader.hasError()) << xml.toStdString();
    EXPECT_EQ(outline.join(' '), "project: project_title: Ä<b> description: a & b created: then last_modified: uuid: "
                                 "included_layers_id: layer_id: 400 excluded_layers_id: layer_id: 350 layer_id: 600 "
                                 "layer_id: 300 layer_id: 340 project_complexity_level: 1");
}

TEST_F(ExportPackage, FoldersAreRemovedWithTheirContentsAndMadeAgain) {
    writeFile(DIR_EXPORTED_ZIP.filePath("inner/old.zip"), "an archive");
    // The folder holds a subfolder with a file, so removal has to work through the whole tree.
    // Removing a folder that is already gone counts as success.
    ASSERT_TRUE(DIR_EXPORTED_ZIP.remove());
    EXPECT_FALSE(QDir(DIR_EXPORTED_ZIP.getAbsolutePath()).exists());
    EXPECT_TRUE(DIR_EXPORTED_ZIP.remove()) << "nothing left to delete";

    ASSERT_TRUE(DIR_EXPORTED_ZIP.create());
    EXPECT_EQ(deliver(packOf({.name = "demo"})).status, KeptLocally);
    EXPECT_EQ(filesIn(DIR_EXPORTED_ZIP).size(), 1);
}

TEST_F(ExportPackage, StaysInItsFoldersWhateverTheProjectIsCalled) {
    // These names could climb out of the folder, be absolute, hide the file, leave its name empty
    // or make it too long: 300 emoji take 1200 bytes in UTF-8.
    const QStringList names{"a*b/../100%", "..", "/etc/x", "c:\\d\n", ".hidden", "", QString("😀").repeated(300)};
    for (const QString& name : names) {
        const GerberExportResult result = deliver(packOf({.name = name}));
        ASSERT_EQ(result.status, KeptLocally) << name;
        EXPECT_TRUE(result.notice().contains(result.archivePath));
        // The part before the suffix needs at least one character and may hold no dot, slash,
        // star, colon or line break, so an empty name must be given a substitute.
        for (const QString& entry : entriesOf(result).keys())
            EXPECT_THAT(entry.toStdString(), testing::MatchesRegex("info.xml|[^./\\*:\n]+.top_layer.gbr"));
    }
    // One archive for each name shows that none has overwritten another.
    EXPECT_EQ(filesIn(DIR_EXPORTED_ZIP).size(), names.size());
}

TEST_F(ExportPackage, StopsBeforeTheUploadWhenAnythingCannotBeWritten) {
    // A file stands where a folder is needed, or a folder where a file is.
    for (const char* obstacle :
         {"exported_temp", "exported_temp/info.xml/x", "exported_temp/demo.top_layer.gbr/x", "exported_zip"}) {
        // A new folder for each round keeps one obstacle from affecting the next.
        const QTemporaryDir dataDir;
        m_platform.services.configuration.dataDir = dataDir.path();
        // A path such as exported_temp/info.xml/x makes a folder of info.xml, where the export
        // wants to write a file.
        writeFile(dataDir.filePath(obstacle), "");

        // The uuid would lead on to an upload, so the status NotWritten shows that the export
        // stopped before it.
        const GerberExportResult result = deliver(packOf({.uuid = "on-the-server", .name = "demo"}));
        EXPECT_EQ(result.status, NotWritten) << obstacle;
        EXPECT_TRUE(result.notice().startsWith("The export failed"));
        EXPECT_THAT(filesIn(DIR_EXPORTED_TEMP) + filesIn(DIR_EXPORTED_ZIP), testing::IsEmpty()) << obstacle;
    }
}

TEST_F(ExportPackage, JoinsTheExportedFilesAndDownloadsByteForByte) {
    const TestServer server;
    // The address must be set before signUp(), which already talks to the server.
    m_platform.services.configuration.serverUrl = server.address();
    signUp();
    // The name is one of the awkward ones from above and has to pass through the server as well.
    const ProjectMeta project = createProject("a*b/../100%");
    const GerberExportResult result = deliver(packOf(project));
    EXPECT_EQ(result.notice(), "Upload OK: the files are under Exported files in the main menu, and a copy is at " +
                                   QDir::toNativeSeparators(result.archivePath));
    EXPECT_TRUE(QFileInfo::exists(result.archivePath));

    const auto files = resultOf(DownloadableGetListNetworkDataSource::getList);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].projectUuid, project.uuid);

    QObject context;
    std::optional<QByteArray> download;
    // Fetches the file by its plain address and compares it with the local copy, so any change on
    // the way up or down would show.
    HttpClient::Instance().send({.url = (server.address() + '/' + ApiPaths::GET_FILE + files[0].uuid).toUtf8()},
                                &context, [&](const HttpResponse& response) { download = response.body; });
    ASSERT_TRUE(waitUntil([&] { return download.has_value(); }));
    EXPECT_EQ(*download, readFile(result.archivePath));
}

TEST_F(ExportPackage, KeepsTheArchiveWhenTheUploadFails) {
    // The uuid asks for an upload, but this test starts no server.
    const GerberExportResult result = deliver(packOf({.uuid = "on-the-server", .name = "demo"}));
    EXPECT_EQ(result.notice(), "Failed uploading exported file.");
    // The archive is still complete, with info.xml and the one copper file.
    EXPECT_EQ(entriesOf(result).size(), 2);
}

} // namespace
} // namespace lumetra::test
