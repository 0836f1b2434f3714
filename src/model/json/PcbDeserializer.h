#pragma once

#include "base/Json.h"
#include "model/elements/BaseElement.h"
#include "model/elements/ElementFwd.h"

#include <QStringList>

namespace lumetra {

/// Reads stored states into new elements. A member that cannot be read is skipped and the rest is kept.
class PcbDeserializer {
public:
    /// The element of the state's "class_name". Null for an unknown class and for an element that could not be drawn:
    /// one without a known layer, a position or a shape.
    ElementPtr deserialize(const json::object& state, const QString& fallbackUuid = {});
    /// Also null for what must never be added to the store: a board or a settings element. A state without a usable
    /// "uuid" gives the element `fallbackUuid` when there is one, as a replay must, so that every client holds it
    /// under the same uuid.
    ElementPtr deserializeForStore(const json::object& state, const QString& fallbackUuid = {});

    /// Reads whatever members there are as a `T`, however incomplete; "class_name" is not consulted.
    template <typename T>
    std::shared_ptr<T> deserializeAs(const json::object& state) {
        std::shared_ptr<T> element;
        {
            const BaseElement::WithoutNewUuid unidentified;
            element = std::make_shared<T>();
        }
        fill(*element, state, {});
        return element;
    }

    /// A message for each damaged hole that was read so far. Each belongs among the project's errors as a `FATAL` one.
    const QStringList& repairs() const { return m_repairs; }

private:
    bool fill(PCBElement& element, const json::object& state, const QString& fallbackUuid);

    QStringList m_repairs;
};

} // namespace lumetra
