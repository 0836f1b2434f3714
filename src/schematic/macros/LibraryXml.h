#pragma once

#include "model/geometry/MetricCoord.h"
#include "schematic/macros/LibraryError.h"

#include <pugixml.hpp>

#include <optional>

namespace lumetra {

/// A "rot" attribute, such as "R90" or "SMR270": a turn, and with an "M" a left-to-right mirroring after it.
struct LibraryRotation {
    float degrees = 0;
    bool mirrored = false;

    /// The turn that gives the same result when the mirroring comes first.
    float afterMirroring() const { return mirrored ? -degrees : degrees; }
    /// Where the x axis points in the end.
    float direction() const { return mirrored ? 180 - degrees : degrees; }
};

/// The attributes of one element of a library file. One that is missing without a default, or is not what was asked
/// for, throws a `LibraryError`. No number is above a million in size, so that nothing made of them overflows.
class LibraryXml {
public:
    LibraryXml(pugi::xml_node node) : m_node(node) {}

    bool is(std::string_view name) const { return name == m_node.name(); }
    bool has(const char* attribute) const { return !m_node.attribute(attribute).empty(); }

    QString text(const char* attribute, std::optional<QString> ifAbsent = {}) const;
    float number(const char* attribute, std::optional<float> ifAbsent = {}) const;
    /// A size, which must be there and above zero.
    float size(const char* attribute) const;
    /// A size that may be zero, but not below it.
    float sizeOrZero(const char* attribute, std::optional<float> ifAbsent = {}) const;
    int integer(const char* attribute, int ifAbsent) const;
    MetricCoord point(const char* x = "x", const char* y = "y") const { return {number(x), number(y)}; }
    LibraryRotation rotation() const;
    QString content() const { return m_node.text().get(); }

    /// The elements that an XPath leads to from here, in the order of the file.
    std::vector<LibraryXml> select(const char* path) const;

private:
    LibraryError badValue(const char* attribute) const;

    pugi::xml_node m_node;
};

} // namespace lumetra
