#pragma once

#include "platform/HttpClient.h"

namespace lumetra {

/// A diagnostic switch that asks the server to hold back the replies of chosen endpoints.
struct RequestDelayManager {
    static constexpr auto HEADER_NAME = "PCB-Response-Delay-Secs";
    static constexpr int RND_MIN = 1;
    static constexpr int RND_MAX = 15;

    struct DelayItem {
        QString interceptUrlPattern;
        int delaySecs = 0;
        bool randomDelay = false;
    };

    RequestDelayManager();

    /// The first item whose pattern occurs in the address decides.
    void delayRequest(HttpRequest& request) const;

    bool enabled = false;
    std::vector<DelayItem> delayItems;
};

} // namespace lumetra
