#include "sync/net/endpoints/FileEndpoints.h"

#include "protocol/ApiPaths.h"
#include "sync/net/ResponseConverter.h"

namespace lumetra {

using ResponseConverter::send;

void SvgExportNetworkDataSource::doExport(const SvgDescription& svgDescription, const Callbacks<QString>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::SVG_EXPORT)
                             .addFormBody("svgRaw", svgDescription.svgRaw)
                             .addFormBody("projectName", svgDescription.projectName)
                             .addFormBody("requestedWidthInMm", svgDescription.requestedWidthInMm)
                             .addFormBody("requestedHeightInMm", svgDescription.requestedHeightInMm)
                             .addFormBody("requestedDpi", svgDescription.requestedDpi)
                             .addFormBody("requestedType", svgDescription.requestedType)
                             .addFormBody("needImmediateReference", svgDescription.needImmediateReference);
    const auto addSequence = [svgDescription](RequestBuilder& builder) {
        if (svgDescription.needImmediateReference)
            builder.addFormBody("x_seq", svgDescription.generateValidationSequence());
    };
    send({"SvgExportNetworkDataSource", "exporting svg ...", request, Repeat::OnlyIfUnauthorized, addSequence},
         callbacks);
}

void UploadFileNetworkDataSource::upload(const QString& projectUuid, const QString& fileData,
                                         const Callbacks<QString>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::UPLOAD_FILE)
                             .addFormBody("fileData", fileData)
                             .addFormBody("projectUuid", projectUuid);
    send({"UploadFileNetworkDataSource", "uploading file ...", request, Repeat::OnlyIfUnauthorized}, callbacks);
}

void DownloadableGetListNetworkDataSource::getList(const Callbacks<std::vector<Downloadable>>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_FILE_LIST);
    send({"DownloadableGetListNetworkDataSource", "getting downloadable list ...", request}, callbacks);
}

void DownloadableGetMetaNetworkDataSource::getMeta(const QString& uuid, const Callbacks<DownloadableMeta>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_FILE_META).addUrlParam("uuid", uuid);
    send({"DownloadableGetMetaNetworkDataSource", "getting downloadable meta ...", request}, callbacks);
}

} // namespace lumetra
