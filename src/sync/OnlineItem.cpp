/*
 * Builds the entries for who has the project open, and the text of each. The own entry comes first
 * and is made from local data, so it does not depend on the reported online states; those add
 * everyone else.
 */
#include "sync/OnlineItem.h"

#include "base/PcbResourceManager.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/ClientIdentity.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

std::vector<OnlineItem> OnlineItem::buildList() {
    const auto& projects = SmartProjectManager::Instance();
    if (!projects.project())
        return {};
    const auto& me = LoginDataHolder::Instance().pcbUser();
    const auto& device = ClientIdentity::Instance();

    std::vector<OnlineItem> items{
        {me, device.deviceName, projects.project()->getCurrentAccess(), me ? me->imageUuid : QString(), true}};
    // Only this user on this device is the own entry: another account signed in on the same device is someone else.
    const auto isMe = [&](const OnlineState& state) {
        // While nobody is signed in, the device alone decides.
        return state.device.deviceId == device.deviceId && (!me || state.user.uuid == me->uuid);
    };
    for (const OnlineState& state : projects.onlineStateList()) {
        if (!isMe(state)) {
            items.push_back({state.user, state.device.deviceName, state.collaborator.getAccessControll(),
                             state.user.imageUuid.isEmpty() ? state.userImageUuid : state.user.imageUuid});
        }
    }
    return items;
}

QString OnlineItem::getItemText() const {
    // In a list from `buildList` only the own entry can lack a user, namely when nobody is signed
    // in.
    if (!user)
        return uiText("online_you");
    // User U on device D reads "U [D]".
    const QString text = formatText("{0} [{1}]", user->name, deviceName);
    return isYou ? uiText("online_you") + ' ' + text : text;
}

} // namespace lumetra
