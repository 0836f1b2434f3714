#pragma once

#include "protocol/Downloadable.h"
#include "protocol/SvgDescription.h"
#include "sync/net/Callbacks.h"

// Exported files. The two uploads answer with the new file's uuid.
namespace lumetra {

namespace SvgExportNetworkDataSource {

void doExport(const SvgDescription& svgDescription, const Callbacks<QString>& callbacks);

} // namespace SvgExportNetworkDataSource

namespace UploadFileNetworkDataSource {

/// `fileData` is Base64.
void upload(const QString& projectUuid, const QString& fileData, const Callbacks<QString>& callbacks);

} // namespace UploadFileNetworkDataSource

namespace DownloadableGetListNetworkDataSource {

void getList(const Callbacks<std::vector<Downloadable>>& callbacks);

} // namespace DownloadableGetListNetworkDataSource

namespace DownloadableGetMetaNetworkDataSource {

/// Fails until the file is ready.
void getMeta(const QString& uuid, const Callbacks<DownloadableMeta>& callbacks);

} // namespace DownloadableGetMetaNetworkDataSource

} // namespace lumetra
