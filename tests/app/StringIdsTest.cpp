/*
 * Scans the program's own sources for the ids handed to text lookups and requires a text for each
 * in the real resources. One pattern cuts out the first argument of a lookup, a second picks the
 * literals in it. A further test reads strings.xml itself and looks for ids that are defined
 * twice.
 */
#include "base/PcbResourceManager.h"
#include "support/Paths.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace lumetra::test {
namespace {

QStringList captures(const QRegularExpression& pattern, const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(1);
    return found;
}

/// The literals that can be the first argument of a lookup: the argument itself, or a branch of a condition.
QStringList usedIds(QString source) {
    static const QRegularExpression COMMENT(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    // Group 2 calls itself through (?2), so a nested call such as is("x", 1) stays whole although
    // it holds a comma. A comma or closing bracket outside such a pair ends the argument.
    static const QRegularExpression ARGUMENT(
        R"(\b(?:uiText|getStringResource|Strings\.get)\(((?:[^(),]|(\((?:[^()]|(?2))*\)))*))");
    // A literal must fill the whole argument or branch: in "e_" + f the plus follows the quote, so
    // no id is taken.
    static const QRegularExpression LITERAL(R"re((?:^|[?:])\s*["']([\w.\-]+)["']\s*(?=$|:))re");
    QStringList ids;
    for (const QString& argument : captures(ARGUMENT, source.remove(COMMENT)))
        ids << captures(LITERAL, argument);
    return ids;
}

TEST(StringIds, AreFoundInCodeAndQml) {
    EXPECT_EQ(usedIds(R"(uiText("a", "argument"); uiText(is("x", 1) ? "b" : "c"); Strings.get('d'); uiText("e_" + f))"),
              (QStringList{"a", "b", "c", "d"}));
}

TEST(StringIds, AllHaveAText) {
    const PcbResourceManager resources;
    QSet<QString> checked;
    for (QDirIterator files(sourcePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        for (const QString& id : usedIds(readFile(path))) {
            EXPECT_NE(resources.getStringResource(id), "") << id << " in " << path;
            checked << id;
        }
    }
    // Without this check a scan that found no ids would pass.
    EXPECT_TRUE(checked.contains("common_ok") && checked.contains("common_back"));
}

TEST(StringIds, AreDefinedOnce) {
    QSet<QString> known;
    const QString texts = QString(readFile(sourcePath("resources/strings/strings.xml"))).section("</strings>", 0, 0);
    // Closing tags do not match because of their slash, so one element counts once.
    for (const QString& id : captures(QRegularExpression(R"(<([\w.\-]+)>)"), texts)) {
        EXPECT_FALSE(known.contains(id)) << id;
        known << id;
    }
}

} // namespace
} // namespace lumetra::test
