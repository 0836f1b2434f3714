/*
 * Turns points and apertures into Gerber text at the end of the object's one buffer. The public
 * commands pass their points through `coordinates`, which checks the range and pads the digits,
 * and then add the operation. Calls chain, and their order is the order in the file.
 */
#include "export/gerber/GerberCode.h"

#include "base/NumberText.h"
#include "export/gerber/CoordinateConfig.h"

#include <charconv>

namespace lumetra {
namespace {

static_assert(CoordinateConfig::WRITTEN_FORMAT == CoordinateConfig::Format::FORMAT_3_4,
              "coordinates are written with three integer digits and four decimals");
constexpr int INTEGER_DIGITS = 3;
constexpr int DECIMALS = 4;

} // namespace

void GerberCode::coordinates(char xLetter, char yLetter, MetricCoord point) {
    // Both values are checked before the first letter is added, so a refused point leaves no half
    // word. The limit is 999.99995 mm, from where rounding to four decimals would need a fourth
    // integer digit.
    CoordinateConfig::checkFits<INTEGER_DIGITS, DECIMALS>(point.x);
    CoordinateConfig::checkFits<INTEGER_DIGITS, DECIMALS>(point.y);
    m_text += xLetter;
    // 1.5 mm becomes "0015000".
    NumberText::appendFixedDigits(m_text, point.x, DECIMALS, INTEGER_DIGITS);
    m_text += yLetter;
    NumberText::appendFixedDigits(m_text, point.y, DECIMALS, INTEGER_DIGITS);
}

GerberCode& GerberCode::word(MetricCoord point, std::string_view operation) {
    coordinates('X', 'Y', point);
    return append(operation);
}

GerberCode& GerberCode::arcTo(MetricCoord end, MetricCoord offsetToCenter) {
    coordinates('X', 'Y', end);
    coordinates('I', 'J', offsetToCenter);
    return append(DRAW).lineBreak();
}

GerberCode& GerberCode::pathThrough(const CoordList& points) {
    // Iterators are compared, not points, so a later point equal to the first is still drawn to.
    // An empty list adds nothing.
    for (auto point = points.begin(); point != points.end(); ++point)
        point == points.begin() ? moveTo(*point) : drawTo(*point);
    return *this;
}

GerberCode& GerberCode::select(const ApertureDictionaryItem& aperture) {
    // Every line and flash selects its aperture, so the line is put together here and added in one step.
    char line[16] = {'D'};
    // The last two characters are kept for the asterisk and the line break, which leaves thirteen
    // for the number.
    char* end = std::to_chars(line + 1, std::end(line) - 2, aperture.dictionaryID).ptr;
    *end++ = '*';
    *end++ = '\n';
    m_text.append(line, size_t(end - line));
    return *this;
}

} // namespace lumetra
