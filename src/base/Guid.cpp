#include "base/Guid.h"

#include <QUuid>

namespace lumetra {

QString newGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace lumetra
