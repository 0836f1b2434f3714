/*
 * Reads the attributes of a library file as typed values and turns each failure into a
 * `LibraryError` that names the element and the attribute. The readers build on one another: the
 * sizes on `number`, and `number` and `integer` on `text`, so the check for a missing attribute is
 * made in one place.
 */
#include "schematic/macros/LibraryXml.h"

#include "base/NumberText.h"
#include "base/PcbResourceManager.h"

#include <QRegularExpression>

#include <cmath>

namespace lumetra {
namespace {

/// Far beyond any part, whose lengths are millimetres and angles degrees. What is made of numbers up to this, by
/// scaling, turning or centring, stays well within a float.
constexpr float LARGEST_NUMBER = 1e6f;

} // namespace

QString LibraryXml::text(const char* attribute, std::optional<QString> ifAbsent) const {
    // An attribute that is present but empty counts as present, so its empty text is returned and
    // not the default.
    if (has(attribute))
        return m_node.attribute(attribute).value();
    if (!ifAbsent)
        throw LibraryError(uiText("macro_error_missing_attribute", QString(m_node.name()), QString(attribute)));
    return *ifAbsent;
}

float LibraryXml::number(const char* attribute, std::optional<float> ifAbsent) const {
    if (ifAbsent && !has(attribute))
        return *ifAbsent;
    // `text` gets no default here, so a missing attribute throws from there with its own message.
    const auto value = NumberText::parseFloat(text(attribute));
    if (!value)
        throw badValue(attribute);
    if (std::abs(*value) > LARGEST_NUMBER)
        throw LibraryError(uiText("macro_error_too_large", QString(m_node.name()), QString(attribute)));
    return *value;
}

float LibraryXml::size(const char* attribute) const {
    const float value = number(attribute);
    // Written as a negation so that a NaN, for which every comparison is false, is refused too.
    if (!(value > 0))
        throw LibraryError(uiText("macro_error_not_positive", QString(m_node.name()), QString(attribute)));
    return value;
}

float LibraryXml::sizeOrZero(const char* attribute, std::optional<float> ifAbsent) const {
    const float value = number(attribute, ifAbsent);
    if (value < 0)
        throw LibraryError(uiText("macro_error_negative", QString(m_node.name()), QString(attribute)));
    return value;
}

int LibraryXml::integer(const char* attribute, int ifAbsent) const {
    bool isInteger = false;
    // The default takes the same way through text as a stated value. A fraction such as "1.5" is
    // no integer and throws.
    const int value = text(attribute, QString::number(ifAbsent)).toInt(&isInteger);
    if (!isInteger)
        throw badValue(attribute);
    return value;
}

LibraryRotation LibraryXml::rotation() const {
    // Splits the letters before the "R" from the angle: "SMR270" gives "SM" and "270", a mirrored
    // turn of 270 degrees. An "S" is accepted and has no effect.
    static const QRegularExpression FORM("^([MS]*)R?(.*)$");
    const QRegularExpressionMatch parts = FORM.match(text("rot", "R0"));
    const auto degrees = NumberText::parseFloat(parts.captured(2));
    if (!degrees)
        throw badValue("rot");
    return {*degrees, parts.captured(1).contains('M')};
}

std::vector<LibraryXml> LibraryXml::select(const char* path) const {
    pugi::xpath_node_set found = m_node.select_nodes(path);
    // XPath results come in no promised order. Callers that take the last match, or number the
    // matches, depend on the order of the file.
    found.sort();
    std::vector<LibraryXml> elements;
    for (const pugi::xpath_node& match : found)
        elements.emplace_back(match.node());
    return elements;
}

LibraryError LibraryXml::badValue(const char* attribute) const {
    return LibraryError(uiText("macro_error_bad_number", QString(m_node.name()), QString(attribute)));
}

} // namespace lumetra
