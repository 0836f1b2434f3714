/*
 * Checks the sizes of circles and rectangles and keeps them as a letter with up to three numbers.
 * From these come both the text for the Gerber file and a key for quick comparison. Impossible
 * sizes do not throw: they are logged and replaced by 0, so the caller still gets an aperture.
 */
#include "export/gerber/Aperture.h"

#include "base/NumberText.h"
#include "base/PcbLog.h"

#include <algorithm>
#include <bit>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "Aperture";

bool check(bool condition, const char* complaint) {
    if (!condition)
        PcbLog::d(LOGTAG, complaint);
    // The result is handed back so that checks can be chained with &&, which logs only the first
    // complaint. NaN fails the checks too, as comparisons with it are false.
    return condition;
}

bool checkDiameter(float diameter) {
    return check(diameter > 0, "Aperture diameter cannot be lower than 0, return");
}

bool checkSides(float x, float y) {
    return check(x > 0, "Aperture size X must be higher than 0, return") &&
           check(y > 0, "Aperture size Y must be higher than 0, return");
}

} // namespace

void BaseAperture::setTemplate(char type, std::initializer_list<float> sizes) {
    m_type = type;
    m_count = std::uint8_t(std::min(sizes.size(), m_sizes.size()));
    std::copy_n(sizes.begin(), m_count, m_sizes.begin());
}

std::string BaseAperture::getCommand_Aperture_Template() const {
    std::string text(1, m_type);
    for (std::uint8_t index = 0; index < m_count; ++index) {
        // A comma comes before the first size and an X before later ones: a rectangle of 1 by 2
        // with a hole of 0.5 becomes "R,1X2X0.5".
        text += index == 0 ? ',' : 'X';
        // Gerber has no exponent form.
        NumberText::appendUpTo(text, m_sizes[index], 6);
    }
    return text;
}

BaseAperture::Exact BaseAperture::exact() const {
    Exact exact{m_type, m_count, {}};
    // Slots past the count stay 0, so two keys with the same letter and sizes compare equal as a
    // whole.
    for (std::uint8_t index = 0; index < m_count; ++index)
        exact.sizes[index] = std::bit_cast<std::uint32_t>(m_sizes[index]);
    return exact;
}

CircleAperture::CircleAperture(float diameter) {
    setTemplate('C', {checkDiameter(diameter) ? diameter : 0});
}

CircleAperture::CircleAperture(float diameter, float holeDiameter) {
    if (checkDiameter(diameter) &&
        check(diameter >= holeDiameter, "Aperture diameter must be higher than hole diameter, return"))
        setTemplate('C', {diameter, std::max(holeDiameter, 0.0f)});
    else
        setTemplate('C', {0});
}

RectangleAperture::RectangleAperture(float x, float y) {
    if (checkSides(x, y))
        setTemplate('R', {x, y});
    else
        setTemplate('R', {0, 0});
}

RectangleAperture::RectangleAperture(float x, float y, float holeDiameter) {
    // Unlike for the circle, a hole of 0 or less voids the whole rectangle. One without a hole
    // needs the constructor with two sizes.
    if (checkSides(x, y) && check(holeDiameter > 0, "Aperture holeDiameter must be higher than 0, return"))
        setTemplate('R', {x, y, holeDiameter});
    else
        setTemplate('R', {0, 0});
}

} // namespace lumetra
