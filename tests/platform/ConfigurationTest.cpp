/*
 * Checks how settings are gathered from a configuration file and the command line, how mistakes in
 * either are reported, and that preferences outlive the services object that stored them. The
 * fixture writes a file into a temporary folder and loads it into one set of values, which the
 * tests then inspect. The documented sample file is checked too, both for loading and for naming
 * every setting.
 */
#include "support/Paths.h"
#include "support/Printers.h"
#include "support/TestPlatform.h"

#include <QRegularExpression>

namespace lumetra {
namespace {

class Configuring : public testing::Test {
protected:
    // Overwrites the same file on each call. The extra options follow the --config given here, so
    // a case can pass a second --config, and it is that one the error must name.
    void load(const QByteArray& file, const QStringList& options = {}) {
        test::writeFile(path, file);
        values.settings().load(QStringList{"lumetra", "--config", path} + options, {}, {});
    }

    QTemporaryDir folder;
    QString path = folder.filePath("a.conf");
    ConfigurationValues values;
};

TEST_F(Configuring, OptionsWinOverTheFileAndValuesAreTakenLiterally) {
    // The file asks for the classic design and the option for the unified one, and the option
    // wins. The password keeps its comma, semicolon, quotes, hash and backslash, so a value is
    // neither split, unquoted nor cut at a comment sign. The server address loses its final slash.
    load("[general]\ndesign = classic\ninput=touch\n# a comment\n[offline]\npassword = a,b;\"c\"#=\\d\n",
         {"--design", "unified", "--server", "https://example.org/pcbdev/"});
    EXPECT_EQ(values.design, Design::Unified);
    EXPECT_EQ(values.inputMode, InputMode::Touch);
    EXPECT_EQ(values.serverUrl, "https://example.org/pcbdev");
    EXPECT_EQ(values.offlinePassword, "a,b;\"c\"#=\\d");
}

TEST_F(Configuring, AMistakeGetsOneLineThatSaysWhere) {
    const std::tuple<QByteArray, QStringList, std::string> cases[] = {
        {"[general]\ndesing = new", {}, "a.conf:2: unknown setting 'general.desing'"},
        {"[general]\ndebug_log = yes", {}, "a.conf:2: general.debug_log: expected one of true, false"},
        {"nonsense", {}, "a.conf:1: expected 'key = value'"},
        {"", {"--server", "example.org"}, "--server: expected an address"},
        {"", {"--colour"}, "colour"},
        {"", {"board.pcb"}, "Unexpected argument 'board.pcb'"},
        {"", {"--config", "/no/such/file"}, "/no/such/file: "},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { load(std::get<0>(mistake), std::get<1>(mistake)); },
                    testing::ThrowsMessage<SettingsError>(testing::AllOf(testing::HasSubstr(std::get<2>(mistake)),
                                                                         testing::Not(testing::HasSubstr("\n")))));
    }
    // The loads above have left an ordinary file at this path, so no folder can be made beneath
    // it.
    EXPECT_THROW(PlatformServices(test::testConfiguration(path + "/below-a-file")), SettingsError);
}

TEST_F(Configuring, TheDocumentedFileShowsEverySettingWithAValidValue) {
    QString sample = test::readFile(test::sourcePath("docs/lumetra.conf"));
    // Only a hash directly before a word character is removed. A line such as "#design = x"
    // becomes a setting, while "# some words" stays a comment.
    sample.replace(QRegularExpression("^#(?=\\w)", QRegularExpression::MultilineOption), "");
    EXPECT_NO_THROW(load(sample.toUtf8()));

    const QSettings documented(path, QSettings::IniFormat);
    // QSettings gives the keys of the general section without a section name and separates the
    // others with a slash. So "general.design" is looked up as "design", and "offline.password" as
    // "offline/password".
    for (QString key : values.settings().keys())
        EXPECT_TRUE(documented.contains(key.remove("general.").replace('.', '/'))) << key;
}

TEST_F(Configuring, PreferencesSurviveARestart) {
    // The services are destroyed at the end of each round, and the second round builds new ones on
    // the same folder. The first must find 0 and an empty name, the second what the first stored,
    // with the comma, the accent and the @ intact.
    for (const int expected : {0, 1}) {
        PlatformServices services(test::testConfiguration(folder.path()));
        EXPECT_EQ(services.preferences.getInt("seen"), expected);
        EXPECT_EQ(services.preferences.getString("name"), expected ? "Zoë, @home" : "");
        services.preferences.setInt("seen", 1);
        services.preferences.setString("name", "Zoë, @home");
    }
}

} // namespace
} // namespace lumetra
