#include "sync/net/endpoints/SnapedaNetworkDataSource.h"

#include "base/PcbLog.h"
#include "platform/Configuration.h"
#include "sync/net/RequestProcessor.h"
#include "sync/net/ResponseConverter.h"

#include <QUrl>

namespace lumetra::SnapedaNetworkDataSource {

namespace {

constexpr auto LOGTAG = "SnapedaNetworkDataSource";
constexpr auto DOWNLOAD_FORMAT = "eagle";

RequestBuilder requestFor(const char* path) {
    return RequestBuilder().setAbsolutePath(Configuration::Instance().partsServiceUrl + '/' + path);
}

void send(const QString& startLine, const RequestBuilder& request, const Callbacks<json::value>& callbacks) {
    if (Configuration::Instance().partsServiceUrl.isEmpty())
        callbacks.fail(ClientErrors::NOT_CONFIGURED);
    else
        ResponseConverter::sendForPlainJson({LOGTAG, startLine, request}, callbacks);
}

} // namespace

void search(const QString& searchQuery, const Callbacks<SnapedaSearchResponse>& callbacks, int page) {
    const auto request = requestFor("api/v1/parts/search")
                             .addUrlParam("q", searchQuery)
                             .addUrlParam("token", Configuration::Instance().partsServiceToken)
                             .addUrlParam("page", page);
    send("searching snapeda obejct with query " + searchQuery, request, ResponseConverter::convertingFor(callbacks));
}

void downloadOne(const QString& partNumber, const QString& manufacturer,
                 const Callbacks<SnapedaDownloadPartResponse>& callbacks) {
    const auto request = requestFor("api/v1/parts/download_part")
                             .addUrlParam("token", Configuration::Instance().partsServiceToken)
                             .addUrlParam("format", DOWNLOAD_FORMAT)
                             .addUrlParam("part_number", partNumber)
                             .addUrlParam("manufacturer", manufacturer);
    send("downlaoding one component " + partNumber, request, ResponseConverter::convertingFor(callbacks));
}

void downloadFile(const QString& fullUrl, const Callbacks<QByteArray>& callbacks) {
    const HttpRequest request{.url = QUrl(fullUrl).toEncoded(), .timeout = ServerCall::DEFAULT_TIMEOUT};
    const QString address = request.urlWithoutQuery();
    PcbLog::d(LOGTAG, "downlaoding ZIP file {0}", address);
    const auto onError = [address, callbacks](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "{0} ERROR with folowing data [{1}] [{2}]", address, code, text);
        callbacks.fail(code, text);
    };
    RequestProcessor::executeForBinaryResponse(request, {callbacks.context, callbacks.onSuccess, onError});
}

} // namespace lumetra::SnapedaNetworkDataSource
