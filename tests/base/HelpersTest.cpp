/*
 * Checks the small base helpers with fixed inputs: literal escaping, MD5, zip archives, email
 * addresses, enum parsing and vector arithmetic. The tests share no state and call each helper
 * directly. Much of the input sits on a limit or is malformed, so the expected values also record
 * what counts as a failure and how it is reported.
 */
#include "base/EmailMatcher.h"
#include "base/JsonText.h"
#include "base/MD5Hash.h"
#include "base/PcbEnumParser.h"
#include "base/Vector.h"
#include "base/ZipUtility.h"
#include "support/Printers.h"

namespace lumetra {
namespace {

TEST(StringEscape, QuotesTextAndCharacters) {
    EXPECT_EQ(StringEscape::StringLiteral("5\"\n"), R"(5\"\n)");
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow,
    // and d is one. The control character itself comes through unescaped.
    EXPECT_EQ(StringEscape::StringLiteral("a\\b\tc\x01"
                                          "d"),
              "a\\\\b\\tc\x01"
              "d");
    EXPECT_EQ(StringEscape::CharLiteral('a'), "'a'");
    EXPECT_EQ(StringEscape::CharLiteral('\''), R"('\'')");
}

TEST(MD5Hash, HashesAsciiAndTakesOtherLettersAsQuestionMarks) {
    EXPECT_EQ(MD5Hash::CreateMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(PcbEncrypter::getEncrypted("é"), MD5Hash::CreateMD5("?"));
}

TEST(ZipUtility, ReadsBackWhatItPacked) {
    const QByteArray archive = ZipUtility::pack({{"first.lbr", "Grüße"}, {"empty", ""}});
    EXPECT_EQ(ZipUtility::extractFirstEntryToString(archive), "Grüße");
    const auto entries = ZipUtility::extractAll(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "empty");
    EXPECT_EQ(ZipUtility::extractFirstEntryToString(ZipUtility::pack({})), std::nullopt);
}

TEST(ZipUtility, RefusesDamagedArchivesAndBombs) {
    // A run of equal bytes packs very small, so it is the unpacked size, one byte over the limit,
    // that has to give this archive away.
    const QByteArray bomb = ZipUtility::pack({{"zeros", QByteArray(ZipUtility::MAX_INFLATED_BYTES + 1, '0')}});
    QByteArray damaged = ZipUtility::pack({{"a", QByteArray("lumetra").repeated(50)}});
    // A local zip header takes 30 bytes and the name one more, so this offset lies behind both of
    // them.
    damaged[34] = char(~damaged[34]);
    for (const QByteArray& data : {bomb, damaged, QByteArray("no archive"), QByteArray()})
        EXPECT_THROW(ZipUtility::extractFirstEntryToString(data), ZipError);
}

TEST(EmailMatcher, RecognisesAndFindsAddresses) {
    for (const QString email : {"ann@example.org", "a.b-c@mail.example.engineering", "a@10.0.0.255"})
        EXPECT_TRUE(EmailMatcher::IsEmail(email)) << email;
    // The trailing line break is listed because $ in a pattern also matches just before one. 256
    // is one more than an octet can hold.
    for (const QString email : {"", "ann", "ann@example", "ann@example.org\n", "a@10.0.0.256", "a b@example.org"})
        EXPECT_FALSE(EmailMatcher::IsEmail(email)) << email;
    EXPECT_EQ(EmailMatcher::GetEmail("Ann <Ann+pcb@Example.org> wrote"), "Ann+pcb@Example.org");
    EXPECT_EQ(EmailMatcher::GetEmail("nobody"), std::nullopt);
}

BOOST_DEFINE_ENUM_CLASS(Side, TOP, BOTTOM)

TEST(PcbEnumParser, FallsBackToTheFirstMember) {
    EXPECT_EQ(PcbEnumParser::parse<Side>("BOTTOM"), Side::BOTTOM);
    EXPECT_EQ(PcbEnumParser::parse<Side>("bottom"), Side::TOP);
}

TEST(Vector2, AnglesAreSlopesNotDirections) {
    // The vector points up and to the left, at 135 degrees, but its slope 1 / -1 gives -45.
    EXPECT_FLOAT_EQ((Vector2{-1, 1}).CalculateAngleInDegree(), -45);
    EXPECT_EQ((Vector2{1, -1}).getMiddlePoint({2, -3}).ToLogString(), "(1.500 ; -2.000)");
}

} // namespace
} // namespace lumetra
