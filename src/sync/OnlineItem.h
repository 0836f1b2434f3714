#pragma once

#include "protocol/OnlineState.h"

#include <vector>

namespace lumetra {

/// One entry of the row that shows who has the project open.
struct OnlineItem {
    std::optional<PcbUser> user;
    QString deviceName;
    AccessControll access = AccessControll::NO_ACCESS;
    /// Empty when the user has no picture.
    QString imageUuid;
    bool isYou = false;

    /// This user on this device, then every other user and device; empty without an open project. Build it anew on the
    /// project manager's `onlineStateListChanged`.
    static std::vector<OnlineItem> buildList();

    QString getItemText() const;
};

} // namespace lumetra
