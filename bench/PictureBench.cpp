#include "Figures.h"
#include "base/MD5Hash.h"
#include "protocol/ApiPaths.h"
#include "support/ApiClient.h"
#include "support/HostilePictures.h"
#include "support/Paths.h"
#include "support/TestServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <future>
#include <thread>

using namespace lumetra;
using test::ApiClient;

namespace {

constexpr double MEGABYTE = 1 << 20;
constexpr int HOSTILE_UPLOADS = 4;

/// From `peer`, a loopback address, unless it is empty.
ApiClient newUser(const test::TestServer& server, const QString& email, const QString& peer = {}) {
    ApiClient client(server.address());
    if (!peer.isEmpty())
        client.transfer().set(CURLOPT_INTERFACE, "host!" + peer);
    client.registerAs(email);
    client.signIn(email);
    return client;
}

double peakMegabytesOf(qint64 processId) {
    const QByteArray status = test::readFile(QString("/proc/%1/status").arg(processId));
    const qsizetype at = status.indexOf("VmHWM:");
    return status.mid(at + 6, status.indexOf('\n', at) - at - 6).trimmed().chopped(3).toDouble() * 1024 / MEGABYTE;
}

/// 6000 x 5000 pixels of smooth colour with grain, about as a camera writes them: progressive, 4:2:0.
QByteArray photo() {
    QImage image(6000, 5000, QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(grain.bounded(24));
            line[x] = qRgb((x / 24 + noise) & 255, (y / 20 + noise) & 255, ((x + y) / 44 + noise) & 255);
        }
    }
    QBuffer file;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return file.data();
}

test::ApiReply pushImage(ApiClient& client, const QString& project, const QByteArray& picture) {
    return client.post(ApiPaths::PUSH_IMAGE,
                       {{"projectUuid", project}, {"type", "PROJECT_OTHER"}, {"img", picture.toBase64()}});
}

test::ApiReply changeAvatar(ApiClient& client, const QByteArray& picture) {
    return client.post(ApiPaths::CHANGE_USER_DATA,
                       {{"image", picture.toBase64()}, {"password", PcbEncrypter::getEncrypted(ApiClient::PASSWORD)}});
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const test::TestServer server;
    ApiClient ada = newUser(server, "ada@example.org");
    ApiClient bob = newUser(server, "bob@example.org");
    const QString project = ada.createProject();

    const std::array hostile{test::HostilePictures::hiddenScansJpeg({2000, 2000}, 20'000),
                             test::HostilePictures::pngWithTexts({1, 1}, 200, QByteArray(7'900'000, 'a'))};
    std::vector<ApiClient> uploaders;
    for (int index = 0; index < HOSTILE_UPLOADS; ++index)
        uploaders.push_back(
            newUser(server, QString("eve%1@example.org").arg(index), "127.0.0." + QString::number(10 + index)));
    const double peakBefore = peakMegabytesOf(server.processId());
    std::vector<std::future<double>> uploads;
    for (int index = 0; index < HOSTILE_UPLOADS; ++index) {
        uploads.push_back(std::async(std::launch::async, [&, index] {
            return bench::elapsedMs([&] { changeAvatar(uploaders[size_t(index)], hostile[size_t(index % 2)]); });
        }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    bench::report("picture_hostile_sign_in_ms",
                  bench::elapsedMs([&] { ApiClient(server.address()).signIn("bob@example.org"); }), 500);
    double slowest = 0;
    for (auto& upload : uploads)
        slowest = std::max(slowest, upload.get());
    bench::report("picture_hostile_reply_ms", slowest, 2000);
    bench::report("picture_hostile_memory_mb", peakMegabytesOf(server.processId()) - peakBefore, 300);

    const QByteArray camera = photo();
    int code = 0;
    bench::report("picture_photo_30mp_ms", bench::medianMs(3, [&] { code = pushImage(ada, project, camera).code(); }),
                  2000);
    if (code != 0)
        throw std::runtime_error("the photo was refused with " + std::to_string(code));

    // As large as the body limit lets a picture be, in scans that a decoder takes in turn.
    const auto [jpeg, scan] = test::HostilePictures::progressiveJpegAndScan({6000, 5000});
    const QByteArray largest = test::HostilePictures::hiddenScansJpeg({6000, 5000}, int(23'500'000 / scan.size()));
    bench::report("picture_largest_upload_ms", bench::medianMs(3, [&] { pushImage(ada, project, largest); }), 2000);
}
