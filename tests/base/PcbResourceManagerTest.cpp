/*
 * Writes a small set of resource files into a temporary folder and checks how ids turn into texts.
 * The fixture holds a default file, a German one, a broken French one and a file that links point
 * to. uiText is given no manager, so each test first creates a PcbResourceManager for its language
 * and keeps it while it looks texts up.
 */
#include "base/PcbResourceManager.h"

#include "support/Paths.h"
#include "support/Printers.h"

#include <QTemporaryDir>

namespace lumetra {
namespace {

class Resources : public testing::Test {
protected:
    Resources() {
        // In this raw string \n is a backslash and a letter, which the lookup has to turn into a
        // line break. Of the two hello entries the first one counts.
        test::writeFile(folder.filePath("strings.xml"), R"(<resources>
            <strings>
                <hello>Hello</hello> <!-- a comment --> <hello>Second</hello>
                <lines>one\ntwo <b>bold</b></lines>
                <size>{1} is {0:0.0} mm</size>
                <link>{{key:terms;external:legal}}</link>
                <half_link>{{external:legal}}</half_link>
                <link_to_no_key>{{external:legal;key:other}}</link_to_no_key>
                <link_to_no_file>{{external:gone;key:terms}}</link_to_no_file>
            </strings>
            <arrays><sides><a>top</a><b>bottom</b></sides></arrays>
        </resources>)");
        test::writeFile(folder.filePath("strings-de.xml"),
                        "<resources><strings><hello>Hallo</hello></strings></resources>");
        // This breaks off inside an element, so it is not well-formed XML and French has to fall
        // back to the default file.
        test::writeFile(folder.filePath("strings-fr.xml"), "<resources><strings><hello>");
        test::writeFile(folder.filePath("legal.xml"), R"(<resources><terms>as\nis</terms></resources>)");
    }

    QTemporaryDir folder;
};

TEST_F(Resources, TheLanguageComesFirstAndTheDefaultFillsTheGaps) {
    const LocaleInfo austria(QLocale("de_AT"));
    EXPECT_EQ(austria.getLocale(), "de_AT");
    const PcbResourceManager resources(austria, folder.path());
    EXPECT_EQ(uiText("hello"), "Hallo");
    // The German file has no size, so the default text is used. Placeholders go by number and not
    // by position, and 1.25 rounds up to 1.3.
    EXPECT_EQ(uiText("size", 1.25f, "Width"), "Width is 1.3 mm");
}

TEST_F(Resources, ResolveLineBreaksLinksAndListsEvenBesideABrokenLanguageFile) {
    const PcbResourceManager resources(LocaleInfo(QLocale("fr_FR")), folder.path());
    // A link without a key, or with a key its file lacks, gives an empty text, while a link to a
    // missing file stays as written. Linked text keeps its backslash.
    const std::pair<const char*, QString> cases[] = {
        {"hello", "Hello"}, {"lines", "one\ntwo bold"}, {"link", "as\\nis"},
        {"half_link", ""},  {"link_to_no_key", ""},     {"link_to_no_file", "{{external:gone;key:terms}}"},
        {"unknown", ""},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(uiText(id), text) << id;
    EXPECT_EQ(resources.getArrayResource("sides"), (QStringList{"top", "bottom"}));
    EXPECT_TRUE(resources.getArrayResource("unknown").isEmpty());
}

} // namespace
} // namespace lumetra
