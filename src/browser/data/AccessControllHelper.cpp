/*
 * Gives each access level its text, with an empty string for the rest.
 */
#include "browser/data/AccessControllHelper.h"

#include "base/PcbResourceManager.h"

namespace lumetra {

QString AccessControllHelper::displayName(AccessControll access) {
    switch (access) {
    case AccessControll::OWNER:
        return uiText("access_owner");
    case AccessControll::EDITOR:
        return uiText("access_editor");
    case AccessControll::READER:
        return uiText("access_reader");
    case AccessControll::ADMIN:
        return uiText("access_admin");
    // With no default branch, a compiler can warn when a new level lacks a case.
    case AccessControll::NO_ACCESS:
        break;
    }
    return {};
}

} // namespace lumetra
