#pragma once

#include "model/elements/ElementFwd.h"

#include <QString>

#include <map>
#include <optional>
#include <variant>
#include <vector>

/// What a properties panel of any design can edit: the rows of each kind of element, their limits, and how values get
/// into the design. A panel only shows `read` and hands back what the user made of it.
namespace lumetra::ElementProperties {

/// In display order.
enum class Property { Shape, Text, Width, Height, Drilling, Size, Rotation, Radius, Raster, Mask, Paste };

/// Millimetres or degrees, the number of a `ShapeType`, a string, or whether a pad has a mask opening or paste.
using Value = std::variant<float, int, QString, bool>;
/// A property without an entry is left as it is.
using Values = std::map<Property, Value>;

struct Row {
    Property property;
    /// For numbers; both are allowed values.
    float minimum = 0;
    float maximum = 0;
};

/// Wide enough for any angle that somebody may type; elements bring it into 0 to 360 degrees.
inline constexpr float ANGLE_LIMIT = 1e6f;

/// Empty for a kind that has nothing to edit.
const std::vector<Row>& rowsOf(ElementKind kind);

/// The values of the element's rows.
Values read(const PCBElement& element);

/// The selected elements of exactly that kind.
ElementList selectedOfKind(ElementKind kind);

/// What the kind's tool starts from; null for a kind without rows and for the board.
PCBElement* prototypeOf(ElementKind kind);

/// Changes elements of the design as one undo step, and records nothing when nothing changes. Several texts keep their
/// strings.
void applyToStored(const ElementList& elements, Values values);

/// For the elements still to be placed: changes the kind's prototype and, if its tool is active, the preview.
void applyToNew(ElementKind kind, const Values& values);

/// One undo step, as for elements.
void applyToBoard(const Values& values);

} // namespace lumetra::ElementProperties
