/*
 * Delivers an image from its cache file if there is one, and otherwise over HTTP. Reading,
 * decoding and writing run on a background thread, and the completion is called back on the
 * caller's. A download that decodes is saved under a name hashed from the URL, where the next
 * cached request finds it.
 */
#include "app/images/ImageDownloader.h"

#include "app/images/Background.h"
#include "app/images/PcbFileReader.h"
#include "app/images/UniversalImageResizer.h"
#include "base/MD5Hash.h"
#include "base/PcbLog.h"
#include "platform/Configuration.h"
#include "platform/HttpClient.h"
#include "sync/net/HttpStatusCodes.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace lumetra::ImageDownloader {

namespace {

constexpr auto LOGTAG = "ImageDownloader";
constexpr std::chrono::seconds TIMEOUT{30};

QImage decodeAndKeep(const QByteArray& bytes, const QString& path) {
    QImage image = UniversalImageResizer::decode(bytes);
    QSaveFile file(path);
    // Stores the bytes as received, and only if they decode. Without `commit`, `QSaveFile`
    // discards what was written and leaves an earlier file as it was; the image is returned even
    // when saving fails.
    if (!image.isNull() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
    return image;
}

void download(QObject* context, const HttpRequest& request, const QString& path, const Completion& completion) {
    HttpClient::Instance().send(request, context, [=](const HttpResponse& response) {
        if (response.status != HttpStatusCodes::OK.statusCode) {
            PcbLog::d(LOGTAG, "WWW ERROR {0} {1}", response.status, response.errorText);
            return completion({.failed = true});
        }
        PcbLog::d(LOGTAG, "SAVING DOWNLOAD  {0} to {1}", request.urlWithoutQuery(), path);
        // The work runs to its end even if `context` goes meanwhile: the file is still saved, and
        // only the completion is dropped.
        runInBackground(
            context, [path, bytes = response.body] { return decodeAndKeep(bytes, path); },
            [=](const QImage& image) {
                if (!image.isNull())
                    PcbLog::d(LOGTAG, "SAVING DONE  {0} to {1}", request.urlWithoutQuery(), path);
                // An undecodable reply arrives here as a null image with `failed` unset.
                completion({image});
            });
    });
}

} // namespace

void getWWW(QObject* context, bool cachingEnabled, const QString& url, Completion completion) {
    const HttpRequest request{.url = QUrl(url).toEncoded(), .timeout = TIMEOUT};
    const QString path = cachePath(url);
    if (!cachingEnabled || !QFile::exists(path))
        return download(context, request, path, completion);

    PcbLog::d(LOGTAG, "TRYING FROM CACHE {0}  file file://{1}", request.urlWithoutQuery(), path);
    runInBackground(
        context, [path] { return UniversalImageResizer::decode(PcbFileReader::getBytes(path).value_or(QByteArray())); },
        [=, completion = std::move(completion)](const QImage& image) {
            // A cache file that cannot be read or decoded is removed and fetched anew. `download`
            // never comes back to the cache, so this cannot loop.
            if (image.isNull()) {
                QFile::remove(path);
                return download(context, request, path, completion);
            }
            PcbLog::d(LOGTAG, "SUCCESS CACHE LOAD OF file://{0}", path);
            completion({image});
        });
}

QString cachePath(const QString& url) {
    // The whole URL is hashed, query included, so addresses that differ only there get separate
    // files.
    return Configuration::Instance().dataPath(MD5Hash::CreateMD5(url));
}

} // namespace lumetra::ImageDownloader
