#pragma once

#include "protocol/ApiPaths.h"
#include "sync/net/ServerUrl.h"

namespace lumetra::DownloadableUrlConstructor {

/// Where a stored file is fetched. Whoever has the address needs no account.
inline QString getFullUrl(const QString& uuid, bool asAttachment = true) {
    return ServerUrl::getServerAddress() + '/' + ApiPaths::GET_FILE + uuid +
           "?removeAfterDownload=false&asAttachment=" + (asAttachment ? "True" : "False");
}

} // namespace lumetra::DownloadableUrlConstructor
