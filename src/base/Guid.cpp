#include "base/Guid.h"

#include <QUuid>

namespace lumetra {

QString newGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString guidNamed(const QString& name) {
    // A namespace of our own for names that are no addresses or other known kind.
    static const QUuid space("{5b0e7c64-3f1d-4c52-9a57-2f8d6c1e90a4}");
    return QUuid::createUuidV5(space, name).toString(QUuid::WithoutBraces);
}

} // namespace lumetra
