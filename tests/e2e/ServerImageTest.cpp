/*
 * Checks how images are fetched, cached and shown, with a proxy between app and server that
 * supplies chosen replies, counts requests and can hold one back. Tests set an image's uuid, wait
 * for its status, then compare pixels, request counts and cache files. A request count that stays
 * the same is the evidence that the cache was used.
 */
#include "app/images/ImageDownloader.h"
#include "app/images/Picaso.h"
#include "app/images/UniversalImageResizer.h"
#include "support/ApplicationTest.h"
#include "support/FaultProxy.h"
#include "support/Paths.h"
#include "sync/session/LoginDataHolder.h"

#include <QFile>

namespace lumetra::test {
namespace {

using Status = Picaso::Status;

constexpr auto PATH = "getImage2";

// Twice as wide as high, in one colour. JPEG is lossy, so the tests compare colours with
// thresholds and not exactly.
QByteArray jpegOf(QColor color) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(color);
    return UniversalImageResizer::encodeToJpg(image, 90);
}

class ServerImage : public ApplicationTest {
protected:
    void SetUp() override {
        // Has to precede start(), so that the app talks to the proxy from its first request.
        configuration.serverUrl = proxy.url();
        start();
        showQml(R"(Item { Column { x: 20; y: 20; spacing: 20
            ServerImage { objectName: "image"; width: 300; height: 100; radius: 12; fitType: Picaso.FIT_HORIZONTAL }
            Row { spacing: 20; Avatar { objectName: "avatar"; size: 64 } Avatar { name: "ada" } Avatar {} }
        } })");
        image = ui().item<Picaso>("image");
    }

    Status load(const QString& uuid) {
        // Clearing first makes loading the same uuid again a real change of the property.
        image->setProperty("imageUuid", "");
        image->setProperty("imageUuid", uuid);
        EXPECT_TRUE(waitUntil([&] { return image->status() != Status::Loading; }));
        return image->status();
    }

    QColor colorAt(const QString& item, QPointF point) {
        return ui().grab().pixelColor(ui().pointIn(item, point).toPoint());
    }
    static QString cacheFile(const QString& uuid) {
        return ImageDownloader::cachePath(Picaso::getDownloadUrlFromUuid(uuid));
    }

    // The base class is built first, so this still reads the original address; SetUp then replaces
    // it with the proxy's own.
    FaultProxy proxy{configuration.serverUrl};
    Picaso* image = nullptr;
};

TEST_F(ServerImage, IsDownloadedOnceAndWithoutThePassword) {
    // The plus sign must travel as %2B, since a bare one can be read as a space, and the ampersand
    // in the uuid must not end its parameter.
    LoginDataHolder::Instance().setCredentials("ada+pcb@example.org", "secret");
    proxy.answer(PATH, 200, jpegOf(Qt::red));
    ASSERT_EQ(load("a&b"), Status::Ready);
    EXPECT_EQ(proxy.exchanges(PATH).at(0).parameter("imageuuId"), "a&b");
    EXPECT_TRUE(proxy.exchanges(PATH).at(0).parameters.contains("email=ada%2Bpcb"));
    EXPECT_FALSE(proxy.exchanges(PATH).at(0).parameters.contains("pass"));
    EXPECT_GT(colorAt("image", {150, 50}).red(), 240);
    // 200 by 100 fitted to a width of 300 gives 300 * 100 / 200 = 150, although the item is only
    // 100 high.
    EXPECT_EQ(image->implicitHeight(), 150);

    ui().item("avatar")->setProperty("imageUuid", "a&b");
    ui().waitUntilGone("avatar > placeholder");
    // The avatar is a circle of radius 32 around (32, 32): (32, 3) is 29 away and inside, (3, 3)
    // about 41 away and outside, where the dark background shows.
    EXPECT_GT(colorAt("avatar", {32, 3}).red(), 240);
    EXPECT_LT(colorAt("avatar", {3, 3}).red(), 40);
    EXPECT_EQ(proxy.count(PATH), 1);
    ui().screenshot("images");

    // An unreadable cache file leads to a second request, and switching caching off to a third,
    // without a new uuid.
    writeFile(cacheFile("a&b"), "damaged");
    EXPECT_EQ(load("a&b"), Status::Ready);
    image->setProperty("cachingEnabled", false);
    EXPECT_TRUE(waitUntil([&] { return proxy.count(PATH) == 3; }));
}

TEST_F(ServerImage, WhatIsNoImageShowsThePlaceholderAndIsNotKept) {
    EXPECT_EQ(load(""), Status::NoImage);
    EXPECT_EQ(proxy.count(PATH), 0);

    // The last reply carries a valid picture, so it is the code 500 alone that makes it fail.
    const struct {
        int code;
        QByteArray body;
        Status status;
    } replies[] = {
        {200, "", Status::NoImage}, {200, "<html>", Status::NoImage}, {500, jpegOf(Qt::red), Status::Failed}};
    for (const auto& [code, body, status] : replies) {
        proxy.answer(PATH, code, body, 1);
        EXPECT_EQ(load("cover"), status);
        EXPECT_TRUE(ui().isShown("image > placeholder"));
        // The rounds share one uuid, so a file kept here would answer the next round in place of
        // its reply.
        EXPECT_FALSE(QFile::exists(cacheFile("cover")));
    }
}

TEST_F(ServerImage, ALateReplyDoesNotReplaceANewerImage) {
    // Already in the cache, so the newer image needs no request and can finish while the older one
    // is held.
    writeFile(cacheFile("new"), jpegOf(Qt::blue));
    proxy.inject(FaultProxy::Fault::HoldRequest, PATH, 1);
    image->setProperty("imageUuid", "old");
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    ASSERT_EQ(load("new"), Status::Ready);

    proxy.release();
    // Nothing signals that a late reply was ignored, so it gets a fixed time to do its damage.
    runEventsFor(std::chrono::milliseconds(300));
    EXPECT_GT(colorAt("image", {150, 50}).blue(), 240);
}

} // namespace
} // namespace lumetra::test
