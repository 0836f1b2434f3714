#pragma once

#include "sync/net/Callbacks.h"
#include "sync/net/endpoints/SnapedaRecords.h"

/// The outside parts-search service. `search` and `downloadOne` fail inside the call when its address is not set.
namespace lumetra::SnapedaNetworkDataSource {

void search(const QString& searchQuery, const Callbacks<SnapedaSearchResponse>& callbacks, int page = 1);
/// Asks where a part's library file can be fetched.
void downloadOne(const QString& partNumber, const QString& manufacturer,
                 const Callbacks<SnapedaDownloadPartResponse>& callbacks);
void downloadFile(const QString& fullUrl, const Callbacks<QByteArray>& callbacks);

} // namespace lumetra::SnapedaNetworkDataSource
