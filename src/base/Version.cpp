/*
 * Returns `LUMETRA_VERSION`, so that callers need not use it directly.
 */
#include "base/Version.h"

namespace lumetra {

QString productVersion() {
    return LUMETRA_VERSION;
}

} // namespace lumetra
