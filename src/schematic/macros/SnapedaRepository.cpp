/*
 * Passes a search to the parts service, and fetches a part in two steps: one request for the link,
 * then one for the archive behind it. The first entry of that archive is the library text. The
 * callers' handlers go to the network source together with an error handler from reportingTo(), so
 * a failure at either step ends in the same callback with an empty result.
 */
#include "schematic/macros/SnapedaRepository.h"

#include "base/PcbLog.h"
#include "base/ZipUtility.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/SnapedaNetworkDataSource.h"

#include <QUrl>

namespace lumetra::SnapedaRepository {
namespace {

constexpr auto LOGTAG = "SnapedaRepository";

template <typename Result>
OnResponseError reportingTo(const OnResult<Result>& onResult) {
    // A code such as 404 reaches the caller as it is, while a missing or unreadable reply arrives
    // as 999. The callback is copied, since the reference may be gone when the error comes.
    return [onResult](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "Error: [code:{0}] [text:{1}]", code, text);
        // The code for "no reply" is the one that means success here.
        const bool hasOwnCode = code != ClientErrors::NO_REPLY && code != ClientErrors::UNREADABLE_REPLY.code;
        onResult({}, hasOwnCode ? int(code) : FAILED);
    };
}

/// Empty when the archive has none.
QString libraryIn(const QByteArray& archive) {
    // Only the first entry is read. A broken archive and one without entries look alike to the
    // caller.
    try {
        return ZipUtility::extractFirstEntryToString(archive).value_or(QString());
    } catch (const ZipError& error) {
        PcbLog::d(LOGTAG, "The download is no usable archive: {0}", QString(error.what()));
        return {};
    }
}

void downloadArchive(QObject* context, const QString& url, const OnResult<QString>& onResult) {
    const auto unpack = [onResult](const QByteArray& archive) {
        PcbLog::d(LOGTAG, "Zip file of size {0} bytes successfully downloaded", archive.size());
        const QString library = libraryIn(archive);
        // An empty first entry counts as a failure too, so SUCCESS comes only with text.
        onResult(library, library.isEmpty() ? FAILED : SUCCESS);
    };
    SnapedaNetworkDataSource::downloadFile(url, {context, unpack, reportingTo(onResult)});
}

} // namespace

void search(QObject* context, const QString& query, const OnResult<std::vector<SpdObject>>& onResult) {
    const auto onReply = [onResult](const SnapedaSearchResponse& reply) {
        if (!reply.error.isEmpty())
            return reportingTo(onResult)(FAILED, reply.error);
        PcbLog::d(LOGTAG, "SUCCESS: [{0} of {1} parts]", reply.results.size(), reply.hits);
        onResult(reply.results, SUCCESS);
    };
    SnapedaNetworkDataSource::search(query, {context, onReply, reportingTo(onResult)});
}

void downloadOne(QObject* context, const QString& partNumber, const QString& manufacturer,
                 const OnResult<QString>& onResult) {
    const auto onReply = [context, onResult](const SnapedaDownloadPartResponse& reply) {
        PcbLog::d(LOGTAG, "download response received");
        // Any other scheme would let the service name a file on this device.
        const QString scheme = QUrl(reply.url).scheme();
        // A link that is empty or relative has no scheme and so fails here as well.
        if (!reply.error.isEmpty() || (scheme != "https" && scheme != "http")) {
            PcbLog::d(LOGTAG, "ERROR while obtaining download link.");
            return onResult({}, FAILED);
        }
        PcbLog::d(LOGTAG, "download link obtained successfully.");
        downloadArchive(context, reply.url, onResult);
    };
    SnapedaNetworkDataSource::downloadOne(partNumber, manufacturer, {context, onReply, reportingTo(onResult)});
}

} // namespace lumetra::SnapedaRepository
