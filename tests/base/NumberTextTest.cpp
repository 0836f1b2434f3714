/*
 * Fixes the exact text that numbers are written as and read from. Most tests run a table of values
 * through one NumberText function and compare whole strings, because rounding, padding and signs
 * all show there. The last test covers formatText, which puts formatted values into placeholders.
 * One test changes the default locale, which the whole process shares, and sets it to C again at
 * its end.
 */
#include "base/NumberText.h"

#include "base/TextFormat.h"
#include "support/Printers.h"

#include <QLocale>

namespace lumetra {
namespace {

TEST(NumberText, GeneralFormKeepsSevenDigitsAndTurnsToExponentsAtTheEnds) {
    // Exponents start at 1e7 and below 0.0001. 131072.25 and 131072.75 are exact floats halfway
    // between two seven-digit texts, and they go to the even digit, .2 and .8.
    const std::pair<float, QString> cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.5f, "1.5"},
        {-0.1f, "-0.1"},
        {100.0f, "100"},
        {1.0f / 3, "0.3333333"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-1.25e-7f, "-1.25E-07"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {0.99999999f, "1"},
        {131072.25f, "131072.2"},
        {-131072.75f, "-131072.8"},
        {3.4e38f, "3.4E+38"},
        {NAN, "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberText::general(value), text);
}

TEST(NumberText, PatternsRoundHalfAwayFromZeroAndNeverShowANegativeZero) {
    // The float nearest to 2.675 lies slightly below it, yet 2.68 is expected, so rounding has to
    // start from the short decimal form and not from the binary value. -0.004 rounds to zero and
    // loses its sign.
    const std::tuple<float, QString, QString> cases[] = {
        {0.125f, "####0.00", "0.13"},     {-0.125f, "####0.00", "-0.13"},
        {2.675f, "0.00", "2.68"},         {-0.004f, "0.00", "0.00"},
        {0.005f, "0.00", "0.01"},         {0.0004f, "0.00", "0.00"},
        {99.996f, "0.00", "100.00"},      {12.34567f, "000.0000", "012.3457"},
        {-0.5f, "000.0000", "-000.5000"}, {1234.5f, "000.0000", "1234.5000"},
        {2.5f, "#####0.", "3"},           {2.2f, "0.###", "2.2"},
        {1200.0f, "0.##", "1200"},        {0.0f, "0.0", "0.0"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(NumberText::pattern(value, pattern), text) << value << " as " << pattern;
    // Six is the most decimals written, but seven significant digits still limit the whole:
    // 1234.5678 ends as 1234.568.
    const std::pair<float, std::string> upToSix[] = {{0.5f, "0.5"},       {1.0f / 3, "0.333333"},
                                                     {-2.0000004f, "-2"}, {1234.5678f, "1234.568"},
                                                     {0.0000004f, "0"},   {3e6f, "3000000"}};
    for (const auto& [value, text] : upToSix) {
        std::string written;
        NumberText::appendUpTo(written, value, 6);
        EXPECT_EQ(written, text) << value;
    }
}

TEST(NumberText, CoordinateDigitsAreTheFixedFormWithoutItsPoint) {
    // The integer part is padded to three digits and not cut when longer: 1.5 with four decimals
    // is 001 and 5000, while 199.99995 carries over to 200 and 0000.
    const std::tuple<float, int, std::string> cases[] = {
        {1.5f, 4, "0015000"},    {-1.5f, 3, "-001500"},   {0.00049f, 3, "000000"},
        {-0.0004f, 3, "000000"}, {2.675f, 2, "00268"},    {199.99995f, 4, "2000000"},
        {1234.5f, 3, "1234500"}, {2e6f, 3, "2000000000"}, {1e-6f, 4, "0000000"},
        {NAN, 4, "NaN"},
    };
    for (const auto& [value, decimals, digits] : cases) {
        // The leading X shows that digits are appended and earlier text is kept.
        std::string text = "X";
        NumberText::appendFixedDigits(text, value, decimals, 3);
        EXPECT_EQ(text, "X" + digits) << value;
    }
}

TEST(NumberText, ReadsOnlyFiniteNumbersWithAPointWhateverTheLocale) {
    // German uses a decimal comma, so a parser that followed the default locale would take 1,5 and
    // refuse -1.5.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(NumberText::parseFloat(u" -1.5 "), -1.5f);
    EXPECT_EQ(NumberText::parseFloat(u"1E-05"), 0.00001f);
    // 1e39 exceeds the largest float, about 3.4e38, and counts as unreadable instead of becoming
    // infinity.
    for (const QString text : {"", "abc", "1,5", "1.5mm", "nan", "inf", "1e39"})
        EXPECT_EQ(NumberText::parseFloat(text), std::nullopt) << text;
    EXPECT_EQ(NumberText::fixed(1234.5f, 1), "1234.5");
    QLocale::setDefault(QLocale::c());
}

TEST(FormatText, FillsPlaceholdersOnceAndLeavesOtherBracesAlone) {
    EXPECT_EQ(formatText("{1} {0} {1}", "a", 2), "2 a 2");
    EXPECT_EQ(formatText("{0:0.00} {1} {2}", 1.5f, true, 0.1), "1.50 True 0.1");
    // Doubled braces become single ones, and the inserted {0} is not expanded again.
    EXPECT_EQ(formatText("{{{0}}} {7} {x} {", "{0}"), "{{0}} {7} {x} {");
}

} // namespace
} // namespace lumetra
