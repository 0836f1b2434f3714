#pragma once

#include "base/Guid.h"
#include "model/elements/ElementFwd.h"

#include <QString>

namespace lumetra {

/// The root of the element tree: what has an identity and a stored state.
class BaseElement {
public:
    virtual ~BaseElement() = default;

    /// Empty only when the element was read from a state that has none.
    QString uuid = initialUuid();

    bool IsEqualByUuid(const BaseElement& remoteElement) const { return !uuid.isEmpty() && uuid == remoteElement.uuid; }

    /// Names the fields of the stored state, for writing and for reading: first a class's own, then its base's.
    virtual void storedFields(StoredFields& fields);

    /// While one lives, the next element made on this thread starts without a uuid, as a reader is about to give it
    /// the stored one: making a uuid costs as much as reading the rest of a pad. Elements that it makes in turn get
    /// theirs.
    class WithoutNewUuid {
    public:
        WithoutNewUuid();
        ~WithoutNewUuid();
        WithoutNewUuid(const WithoutNewUuid&) = delete;
        WithoutNewUuid& operator=(const WithoutNewUuid&) = delete;
    };

protected:
    BaseElement() = default;
    BaseElement(const BaseElement&) = default;
    BaseElement& operator=(const BaseElement&) = default;

private:
    static QString initialUuid();
};

} // namespace lumetra
