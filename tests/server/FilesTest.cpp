#include "ServerTest.h"
#include "base/MD5Hash.h"
#include "protocol/Downloadable.h"
#include "protocol/Macro.h"
#include "server/files/PictureCleaner.h"
#include "server/files/SvgRenderer.h"
#include "support/HostilePictures.h"
#include "support/Paths.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace lumetra::test {

namespace {

/// 50.8 x 25.4 mm: the left half red, a fine blue pattern in the top right quarter, and `more`.
QString drawing(const QString& more = {}) {
    return R"svg(<svg width="50.8mm" height="25.4mm" viewBox="0 0 50.8 25.4" xmlns="http://www.w3.org/2000/svg">
        <pattern id="p" width="0.3" height="0.3" patternUnits="userSpaceOnUse"><rect width="5" height="5" fill="#00f"/></pattern>
        <rect width="25.4" height="25.4" fill="#f00"/><rect x="25.4" width="25.4" height="12.7" fill="url(#p)"/>)svg" +
           more + "</svg>";
}

/// A progressive JPEG whose last scan comes `repeats` times more. Decoders take each in turn.
QString progressiveJpeg(QSize size, int repeats) {
    const auto [jpeg, scan] = HostilePictures::progressiveJpegAndScan(size);
    return QString::fromLatin1((jpeg + scan.repeated(repeats) + "\xff\xd9").toBase64());
}

constexpr qint64 MEGABYTE = 1 << 20;

/// The most memory that the process has had so far.
qint64 peakMemoryOf(qint64 processId) {
    const QByteArray status = readFile(QString("/proc/%1/status").arg(processId));
    const qsizetype at = status.indexOf("VmHWM:");
    return status.mid(at + 6, status.indexOf('\n', at) - at - 6).trimmed().chopped(3).toLongLong() * 1024;
}

/// A photo with a comment and a note that the camera was turned: it is to be shown turned a quarter clockwise.
QByteArray turnedPhoto(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    }
    image.setText("Description", "from the sender");
    QBuffer file;
    EXPECT_TRUE(image.save(&file, "jpeg", 95));
    const QByteArray tiff("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    const quint16 length = quint16(exif.size() + 2);
    return file.data().left(2) + "\xff\xe1" + char(length >> 8) + char(length & 0xff) + exif + file.data().mid(2);
}

/// Colours that change smoothly over `size`, as a photo's do, so that each scan has data all the way.
QImage photo(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * y) & 255));
    }
    return image;
}

QByteArray fileOf(const QImage& image, const char* format, bool isProgressive = false) {
    QBuffer file;
    QImageWriter writer(&file, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(isProgressive);
    EXPECT_TRUE(writer.write(image));
    return file.data();
}

/// What /proc tells of a process, or nothing once it has ended.
QByteArray procFile(const QString& process, const char* name) {
    QFile file("/proc/" + process + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The first child of `parent` whose arguments include `option`, as soon as there is one, or 0.
qint64 childWith(qint64 parent, const QByteArray& option, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        for (const QString& process : QDir("/proc").entryList({"[1-9]*"}, QDir::Dirs)) {
            const QByteArray stat = procFile(process, "stat");
            // The fourth field, after the name in parentheses, which may hold anything.
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == parent &&
                procFile(process, "cmdline").split('\0').contains(option))
                return process.toLongLong();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < end);
    return 0;
}

/// The soft limit on the size of a core file of the process, as "0" or "unlimited".
QByteArray coreLimitOf(qint64 processId) {
    for (const QByteArray& line : procFile(QString::number(processId), "limits").split('\n')) {
        if (line.startsWith("Max core file size"))
            return line.mid(26).simplified().split(' ').value(0);
    }
    return {};
}

struct Files : ServerTest {
    ApiReply request(const QString& svg, const QString& type, int dpi = 100, bool isPreview = false) {
        return ada.post(ApiPaths::SVG_EXPORT, {{"svgRaw", svg},
                                               {"projectName", "../Blink \"é\"\r\n"},
                                               {"requestedWidthInMm", "51"},
                                               {"requestedHeightInMm", "25"},
                                               {"requestedDpi", QString::number(dpi)},
                                               {"requestedType", type},
                                               {"needImmediateReference", isPreview ? "True" : "False"}});
    }

    int metaCode(const QString& uuid) { return ada.get(ApiPaths::GET_FILE_META, {{"uuid", uuid}}).code(); }

    /// Waits for the conversion and downloads as a browser does.
    ApiReply result(const ApiReply& accepted) {
        const auto uuid = accepted.as<QString>();
        EXPECT_TRUE(waitUntil([&] { return metaCode(uuid) != 1302; }, std::chrono::minutes(2)));
        return visitor().get(ApiPaths::GET_FILE + uuid, {{"removeAfterDownload", "false"}, {"asAttachment", "True"}});
    }

    std::vector<Downloadable> list() { return ada.get(ApiPaths::GET_FILE_LIST).as<std::vector<Downloadable>>(); }

    struct Upload {
        int code = 0;
        std::chrono::milliseconds took{};
    };
    struct Uploads {
        std::vector<Upload> each;
        std::chrono::milliseconds signInTook{};
    };

    /// Registers the address from that peer if it is new, and signs in there.
    ApiClient signedInFrom(const QString& email, const QString& peer) const {
        ApiClient client = visitorFrom(peer);
        client.registerAs(email);
        EXPECT_EQ(client.signIn(email).code(), 0);
        return client;
    }

    /// Senders that each have an account and a project, the one of each index signed in from `peerOf(index)`.
    std::vector<std::pair<ApiClient, QString>> sendersFrom(int count, const std::function<QString(int)>& peerOf) const {
        std::vector<std::pair<ApiClient, QString>> senders;
        for (int index = 0; index < count; ++index) {
            ApiClient client = signedInFrom(QString("sender%1@example.org").arg(index), peerOf(index));
            const QString project = client.createProject();
            senders.emplace_back(std::move(client), project);
        }
        return senders;
    }

    static ApiReply pushPicture(ApiClient& client, const QString& project, const QString& picture) {
        return client.post(ApiPaths::PUSH_IMAGE,
                           {{"projectUuid", project}, {"type", "PROJECT_OTHER"}, {"img", picture}});
    }

    static ApiReply changeUserData(ApiClient& client, ApiClient::Fields fields) {
        return client.post(ApiPaths::CHANGE_USER_DATA,
                           fields + ApiClient::Fields{{"password", PcbEncrypter::getEncrypted(ApiClient::PASSWORD)}});
    }

    /// Uploaders of `project` with an account and a peer each: "uploader0@example.org" from 127.0.0.20, and so on.
    std::vector<ApiClient> uploaders(const QString& project, int count) {
        std::vector<ApiClient> clients;
        for (int index = 0; index < count; ++index) {
            const QString email = QString("uploader%1@example.org").arg(index);
            clients.push_back(signedInFrom(email, "127.0.0." + QString::number(20 + index)));
            EXPECT_EQ(ada.share(project, email, "EDITOR").code(), 0);
        }
        return clients;
    }

    /// Uploads the pictures at once, each from an uploader of its own: the first `avatars` as their avatars, the rest
    /// as pictures of `project`. Meanwhile, once they are under way, Bob signs in.
    Uploads uploadAtOnceWhileBobSignsIn(std::vector<ApiClient>& uploaders, const QString& project,
                                        const QStringList& pictures, qsizetype avatars) {
        ApiClient bystander = signedIn(BOB);
        Uploads uploads;
        const auto count = int(pictures.size());
        const auto outcomes = inParallel(count + 1, [&](int index) {
            Upload upload;
            if (index == count) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                uploads.signInTook = timeOf([&] { EXPECT_EQ(bystander.signIn(BOB).code(), 0); });
                return upload;
            }
            ApiClient& uploader = uploaders.at(size_t(index));
            const QString& picture = pictures[index];
            upload.took = timeOf([&] {
                upload.code = (index < avatars ? changeUserData(uploader, {{"image", picture}})
                                               : pushPicture(uploader, project, picture))
                                  .code();
            });
            return upload;
        });
        uploads.each.assign(outcomes.begin(), outcomes.end() - 1);
        return uploads;
    }

    ApiClient ada = signedIn(ADA);
};
LUMETRA_ON_BOTH_DATABASES(Files);

TEST_P(Files, ADrawingBecomesEachKindOfFileAtItsOwnSize) {
    const ApiReply png = result(request(drawing(), "PNG"));
    const QImage picture = QImage::fromData(png.body, "png");
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(picture.dotsPerMeterX(), 3937);
    EXPECT_EQ(picture.pixel(99, 99), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(110, 10), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(picture.pixel(100, 99)), 0);
    EXPECT_TRUE(png.header("Content-Disposition").startsWith("attachment; filename*=UTF-8''_Blink_%C3%A9_"));

    const QImage photo = QImage::fromData(result(request(drawing(), "JPG", 200)).body, "jpeg");
    ASSERT_EQ(photo.size(), QSize(400, 200));
    EXPECT_GT(qGray(photo.pixel(300, 150)), 250);

    const QByteArray pdf = result(request(drawing(), "PDF")).body;
    EXPECT_TRUE(pdf.contains("/MediaBox [ 0 0 144 72 ]"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(pdf.contains("/PatternType"));

    const ApiReply svg = result(request(drawing("<script>alert(1)</script><g onload='alert(2)'/>"), "SVG"));
    EXPECT_TRUE(svg.body.contains(R"(width="50.8mm" height="25.4mm")")) << svg.body.toStdString();
    EXPECT_TRUE(svg.body.contains("<pattern"));
    EXPECT_FALSE(svg.body.contains("alert"));
    EXPECT_TRUE(svg.header("Content-Security-Policy").contains("sandbox"));

    EXPECT_THAT(each(list(), &Downloadable::mimeType),
                ElementsAre("image/svg+xml", "application/pdf", "image/jpeg", "image/png"));
    EXPECT_EQ(list().back().size, png.body.size());
}

TEST_P(Files, APreviewIsScaledToFitIsNotListedAndExpires) {
    server.restart({{"exports.max_megapixels", "2"}});
    EXPECT_EQ(request(drawing(), "PNG", 1200).code(), 1018);
    const ApiReply accepted = request(drawing(), "PNG", 1200, true);
    EXPECT_EQ(QImage::fromData(result(accepted).body).size(), QSize(2000, 1000));
    EXPECT_THAT(list(), IsEmpty());
    sql("UPDATE files SET created = 1");
    EXPECT_EQ(metaCode(accepted.as<QString>()), 1301);
    EXPECT_EQ(result(accepted).status, 404);
}

TEST_P(Files, AHostileDrawingReachesNothingOutsideItself) {
    EXPECT_EQ(request("", "PNG").code(), 1201);
    EXPECT_EQ(request("<svg><g></svg>", "PNG").code(), 1202);
    EXPECT_EQ(request("<html/>", "PNG").code(), 1202);
    EXPECT_EQ(request(R"(<!DOCTYPE svg [<!ENTITY e SYSTEM "file:///etc/passwd">]>)" + drawing("&e;"), "PNG").code(),
              1202);
    const QString inUtf7 = R"(<?xml version="1.0" encoding="UTF-7"?>+ADw-!DOCTYPE svg +AFs-+ADw-!ENTITY e )"
                           R"(+ACI-x+ACI-+AD4-+AF0-+AD4-)";
    EXPECT_EQ(request(inUtf7 + drawing("<text>&e;</text>"), "PNG").code(), 1202);
    EXPECT_EQ(request(R"(<svg width="1e9mm" height="1mm"/>)", "PDF").code(), 1501);
    EXPECT_EQ(request(drawing(), "PNG", 0).code(), 1501);
    EXPECT_EQ(request(drawing(), "GIF").code(), 9998);

    const QString secret = server.dataDir() + "/secret.png";
    writeFile(secret, QByteArray::fromBase64(pictureText().toLatin1()));
    const QString thief =
        drawing("<image href='file://" + secret + "' width='51' height='26' preserveAspectRatio='none'/>");
    EXPECT_EQ(result(request(thief, "PNG")).body, result(request(drawing(), "PNG")).body);

    const ApiReply broken = request(drawing("<text>&undefined;</text>"), "PNG");
    EXPECT_EQ(result(broken).status, 404);
    EXPECT_EQ(metaCode(broken.as<QString>()), 1505);
    EXPECT_EQ(list().front().state, "ERROR");
}

TEST_P(Files, AnEndlessConversionHoldsUpNobodyElseAndIsEnded) {
    const QString endless =
        drawing(R"svg(<filter id="f"><feTurbulence baseFrequency="1" numOctaves="9"/></filter>)svg" +
                QString(R"svg(<rect width="50" height="25" filter="url(#f)"/>)svg").repeated(3000));
    const auto uuid = request(endless, "PNG", 600).as<QString>();
    const auto waiting = request(endless, "PNG", 600);
    ASSERT_TRUE(waitUntil([&] { return list().back().state == "IN_PROGRESS"; }));
    ApiClient first = std::exchange(ada, signedIn(BOB));
    EXPECT_EQ(result(request(drawing(), "PNG")).status, 200);

    ada = std::move(first);
    EXPECT_EQ(metaCode(uuid), 1302);
    EXPECT_EQ(server.stop(), 0);
    server.restart({{"exports.conversion_seconds", "1"}});
    EXPECT_EQ(result(waiting).status, 404);
    EXPECT_EQ(metaCode(uuid), 1505);
}

TEST_P(Files, APictureThatWouldTakeLongToDecodeIsRefusedAndHoldsUpNobody) {
    const QString project = ada.createProject();
    const QString photo = progressiveJpeg({2000, 2000}, 0);
    EXPECT_EQ(
        ada.post(ApiPaths::PUSH_IMAGE, {{"projectUuid", project}, {"type", "PROJECT_OTHER"}, {"img", photo}}).code(),
        0);

    const QString slow = progressiveJpeg({2000, 2000}, 1200);
    std::vector<ApiClient> senders = uploaders(project, 6);
    const Uploads uploads = uploadAtOnceWhileBobSignsIn(senders, project, QStringList(6, slow), 4);
    std::vector<std::chrono::milliseconds> took;
    for (const Upload& upload : uploads.each) {
        EXPECT_EQ(upload.code, 1018);
        took.push_back(upload.took);
    }
    // Four are read at once. On a busy machine the reading is cut off at its time limit rather than at its count of
    // scans, and the two uploads that found every reader busy wait for one of them first.
    std::ranges::sort(took);
    for (size_t index = 0; index < took.size(); ++index)
        EXPECT_LT(took[index], releaseTime(std::chrono::seconds(index < 4 ? 2 : 4))) << index;
    EXPECT_LT(uploads.signInTook, std::chrono::seconds(1));
}

TEST_P(Files, HostilePicturesAreRefusedOrCleanedQuicklyAndHoldUpNobody) {
    const QString project = ada.createProject();
    const QString manyScans = HostilePictures::hiddenScansJpeg({2000, 2000}, 1200).toBase64();
    const QString manyTexts = HostilePictures::pngWithTexts({1, 1}, 40, QByteArray(7'900'000, 'a')).toBase64();
    std::vector<ApiClient> senders = uploaders(project, 4);
    const qint64 peakBefore = peakMemoryOf(server.processId());
    const Uploads uploads =
        uploadAtOnceWhileBobSignsIn(senders, project, {manyScans, manyTexts, manyScans, manyTexts}, 2);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(uploads.each[size_t(index)].code, index % 2 == 0 ? 1018 : 0) << index;
        EXPECT_LT(uploads.each[size_t(index)].took, releaseTime(std::chrono::seconds(2))) << index;
    }
    EXPECT_LT(uploads.signInTook, std::chrono::milliseconds(500));
    EXPECT_LT(peakMemoryOf(server.processId()) - peakBefore, 300 * MEGABYTE);

    QStringList pictures{senders.at(1).get(ApiPaths::GET_USER_DATA).as<PcbUser>().imageUuid};
    for (const PcbImage& image : ada.get(ApiPaths::GET_META, {{"uuid", project}}).as<ProjectMeta>().images)
        pictures += image.uuid;
    ASSERT_THAT(pictures, SizeIs(2));
    for (const QString& uuid : pictures) {
        const QByteArray served = ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", uuid}}).body;
        EXPECT_EQ(pixelsOf(served).size(), QSize(1, 1));
        EXPECT_FALSE(served.contains("zTXt"));
    }
}

TEST_P(Files, AFloodOfSlowPicturesFromOneAccountOrOnePeerHoldsUpNoOtherUploadOrChange) {
    // Honest pictures that each take more than a second to read, as pictures of projects and as avatars. Four are read
    // at once, but one account or one peer has one read at a time, and a few waiting behind it.
    static const QString slow = QString::fromLatin1(HostilePictures::slowPng({6000, 5000}).toBase64());
    struct Case {
        const char* flood;
        int accounts;
        int peers;
    };
    ApiClient bob = signedInFrom(BOB, "127.0.0.2");
    ApiClient bobElsewhere = signedInFrom(BOB, "127.0.0.3");
    const QString bobsProject = bob.createProject();
    const auto bystanderTimes = [&] {
        const auto times = inParallel(2, [&](int index) {
            return timeOf([&] {
                EXPECT_EQ((index == 0 ? pushPicture(bob, bobsProject, pictureText())
                                      : changeUserData(bobElsewhere, {{"name", "Bob"}}))
                              .code(),
                          0);
            });
        });
        return std::pair(times[0], times[1]);
    };
    for (const Case& each : {Case{"one account from 40 peers", 1, 40}, Case{"ten accounts of one peer", 10, 1}}) {
        SCOPED_TRACE(each.flood);
        std::vector<std::pair<ApiClient, QString>> flood;
        for (int index = 0; index < 40; ++index) {
            const QString email = QString("flood%1@example.org").arg(index % each.accounts);
            ApiClient client = signedInFrom(email, "127.0.1." + QString::number(10 + index % each.peers));
            const QString project =
                index < each.accounts ? client.createProject() : flood.at(size_t(index % each.accounts)).second;
            flood.emplace_back(std::move(client), project);
        }
        const auto [pictureAlone, changeAlone] = bystanderTimes();

        std::atomic_int answered = 0;
        auto uploads = std::async(std::launch::async, [&] {
            return inParallel(40, [&](int index) {
                auto& [client, project] = flood[size_t(index)];
                const int code =
                    (index % 2 == 0 ? pushPicture(client, project, slow) : changeUserData(client, {{"image", slow}}))
                        .code();
                ++answered;
                return code;
            });
        });
        // Once the first answer is back, the flood is under way.
        EXPECT_TRUE(waitUntil([&] { return answered > 0; }, std::chrono::seconds(30)));
        const auto [picture, change] = bystanderTimes();
        const std::vector<int> codes = uploads.get();

        // The bystander waits for no slow picture: against its time alone, as a busy machine slows it too.
        EXPECT_LT(picture, pictureAlone * 2 + releaseTime(std::chrono::milliseconds(1500)))
            << pictureAlone.count() << " ms alone";
        EXPECT_LT(change, changeAlone * 2 + releaseTime(std::chrono::milliseconds(1500)))
            << changeAlone.count() << " ms alone";
        // One is read, three wait, and the others are refused as the server being busy. Read ones may be refused for
        // time on a busy machine.
        EXPECT_GE(std::ranges::count(codes, 9999), 30);
        EXPECT_EQ(std::ranges::count(codes, 9999) + std::ranges::count(codes, 0) + std::ranges::count(codes, 1018), 40);
    }
}

TEST_P(Files, SendersThatEachSendTheNextSlowPictureOnceTheLastIsAnsweredHoldUpNoNewcomer) {
    // Honest pictures that take a while to read, from 80 senders that each have an account and an address of their own.
    static const QString slow = QString::fromLatin1(HostilePictures::slowPng({3000, 2500}).toBase64());
    constexpr int SENDERS = 80;
    std::vector<std::pair<ApiClient, QString>> senders =
        sendersFrom(SENDERS, [](int index) { return "127.0.1." + QString::number(10 + index); });
    ApiClient bob = signedInFrom(BOB, "127.0.0.2");
    const QString bobsProject = bob.createProject();
    const auto bobsUpload = [&] {
        return timeOf([&] { EXPECT_EQ(pushPicture(bob, bobsProject, pictureText()).code(), 0); });
    };
    const std::chrono::milliseconds pictureAlone = bobsUpload();

    // Each sends the next picture as soon as the last is answered, until Bob's upload is done.
    std::atomic_bool flooding = true;
    std::atomic_int servedOnce = 0;
    const auto started = std::chrono::steady_clock::now();
    auto flood = std::async(std::launch::async, [&] {
        return inParallel(SENDERS, [&](int index) {
            auto& [client, project] = senders[size_t(index)];
            std::vector<int> codes;
            do {
                const ApiReply reply =
                    index % 2 == 0 ? pushPicture(client, project, slow) : changeUserData(client, {{"image", slow}});
                codes.push_back(reply.status == 200 ? reply.code() : -reply.status);
                if (codes.size() == 1)
                    ++servedOnce;
            } while (flooding);
            return codes;
        });
    });
    // Until each has had its first turn, Bob would be one newcomer among many.
    EXPECT_TRUE(waitUntil([&] { return servedOnce == SENDERS; }, std::chrono::minutes(2)));
    const std::chrono::milliseconds picture = bobsUpload();
    flooding = false;
    const std::vector<std::vector<int>> codes = flood.get();
    const auto took = std::chrono::steady_clock::now() - started;

    // Every upload of the flood was answered: taken, refused for its time on a busy machine, or refused as the server
    // being busy. The four readers were never idle, so the flood's own pace tells how long a reading took.
    qint64 read = 0;
    for (const std::vector<int>& ofOne : codes) {
        read += std::ranges::count(ofOne, 0) + std::ranges::count(ofOne, 1018);
        for (const int code : ofOne)
            EXPECT_THAT(code, testing::AnyOf(0, 1018, 9999));
    }
    ASSERT_GT(read, SENDERS);
    const auto reading = std::chrono::duration_cast<std::chrono::milliseconds>(took * 4 / read);
    // Bob waits for about one reading to end, and then for his own.
    EXPECT_LT(picture, reading * 2 + pictureAlone * 2)
        << reading.count() << " ms a reading, " << pictureAlone.count() << " ms alone";
}

TEST_P(Files, NewSendersOfSlowPicturesTakeTheirTurnsBehindAUserWhoWasServedBefore) {
    // Each with an account, an address and a network of their own, and one picture at once.
    static const QString slow = QString::fromLatin1(HostilePictures::slowPng({3000, 2500}).toBase64());
    constexpr int SENDERS = 60;
    std::vector<std::pair<ApiClient, QString>> senders =
        sendersFrom(SENDERS, [](int index) { return QString("127.0.%1.1").arg(10 + index); });
    ApiClient bob = signedInFrom(BOB, "127.0.0.2");
    const QString bobsProject = bob.createProject();
    const auto bobsUpload = [&] {
        return timeOf([&] { EXPECT_EQ(pushPicture(bob, bobsProject, pictureText()).code(), 0); });
    };
    const std::chrono::milliseconds pictureAlone = bobsUpload();
    // Others were served after Bob, before the senders came.
    ApiClient carol = signedInFrom("carol@example.org", "127.0.1.2");
    const QString carolsProject = carol.createProject();
    EXPECT_EQ(pushPicture(carol, carolsProject, pictureText()).code(), 0);

    std::atomic_int answered = 0;
    auto flood = std::async(std::launch::async, [&] {
        return inParallel(SENDERS, [&](int index) {
            auto& [client, project] = senders[size_t(index)];
            const int code = pushPicture(client, project, slow).code();
            ++answered;
            return code;
        });
    });
    EXPECT_TRUE(waitUntil([&] { return answered > 0; }, std::chrono::seconds(30)));
    const std::chrono::milliseconds picture = bobsUpload();
    const std::vector<int> codes = flood.get();

    // Bob has waited longer than any of them, so he waits for about one reading; before, he waited for all of them.
    EXPECT_LT(picture, pictureAlone * 2 + releaseTime(std::chrono::milliseconds(1500)))
        << pictureAlone.count() << " ms alone";
    EXPECT_EQ(std::ranges::count(codes, 0) + std::ranges::count(codes, 1018), SENDERS);
}

TEST_P(Files, ADamagedPictureIsRefusedAndAWholeOneTaken) {
    const QString project = ada.createProject();
    const QSize size(300, 200);
    const QByteArray baseline = fileOf(photo(size), "jpeg");
    const QByteArray progressive = fileOf(photo(size), "jpeg", true);
    const QByteArray png = fileOf(photo(size), "png");
    // Bytes in the middle of the only scan that no encoder writes there: a marker that begins a new interval.
    const qsizetype scan = baseline.indexOf("\xff\xda");
    const QByteArray corrupt = QByteArray(baseline).replace((scan + baseline.size()) / 2, 2, "\xff\xd3");
    struct Case {
        const char* name;
        QByteArray picture;
        int code;
    };
    for (const Case& each : {Case{"baseline", baseline, 0}, Case{"progressive", progressive, 0},
                             Case{"baseline cut in half", baseline.left(baseline.size() / 2), 9998},
                             Case{"progressive cut in half", progressive.left(progressive.size() / 2), 9998},
                             Case{"baseline without its end", baseline.chopped(2), 9998},
                             Case{"baseline with a stray marker", corrupt, 9998},
                             Case{"PNG cut in half", png.left(png.size() / 2), 9998}}) {
        const ApiReply reply = ada.post(
            ApiPaths::PUSH_IMAGE,
            {{"projectUuid", project}, {"type", "COVER"}, {"img", QString::fromLatin1(each.picture.toBase64())}});
        EXPECT_EQ(reply.code(), each.code) << each.name;
        if (each.code != 0)
            continue;
        const QString uuid = ada.get(ApiPaths::GET_META, {{"uuid", project}}).as<ProjectMeta>().imageUuid;
        EXPECT_EQ(pixelsOf(ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", uuid}}).body).size(), size) << each.name;
    }
}

/// As on a machine that keeps core files: the server may write one, in the folder where it runs. A reader that a
/// limit stops (SIGXCPU, as the processor limit sends it) or that crashes on hostile input writes none.
TEST_P(Files, AReaderThatIsStoppedOrCrashesLeavesNoCoreFile) {
    rlimit ownLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &ownLimit), 0);
    // Without limit where this process may raise it (as root), or else as far as its hard limit allows, which
    // Debian leaves unlimited.
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    const rlimit keepCores =
        setrlimit(RLIMIT_CORE, &unlimited) == 0 ? unlimited : rlimit{ownLimit.rlim_max, ownLimit.rlim_max};
    ASSERT_GT(keepCores.rlim_cur, 0U) << "the server must be let keep core files: the hard limit of core files is 0";
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &keepCores), 0);
    server.restart();
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &ownLimit), 0);
    const QString project = ada.createProject();
    const auto started = QDateTime::currentDateTime().addSecs(-1);

    // About half a second to read and to write anew.
    QImage blank(5400, 5400, QImage::Format_Mono);
    blank.fill(0);
    const QString slowPicture = QString::fromLatin1(fileOf(blank, "png").toBase64());
    auto upload = std::async(std::launch::async, [&] {
        return signedIn(ADA)
            .post(ApiPaths::PUSH_IMAGE, {{"projectUuid", project}, {"type", "COVER"}, {"img", slowPicture}})
            .code();
    });
    const qint64 reader = childWith(server.processId(), server::PictureCleaner::OPTION);
    ASSERT_NE(reader, 0) << "no picture reader was seen";
    const QString folder = QFileInfo(QString("/proc/%1/cwd").arg(reader)).symLinkTarget();
    EXPECT_EQ(coreLimitOf(reader), QByteArray("0"));
    ::kill(pid_t(reader), SIGXCPU);
    EXPECT_EQ(upload.get(), 1018);

    const QString endless =
        drawing(R"svg(<filter id="f"><feTurbulence baseFrequency="1" numOctaves="9"/></filter>)svg" +
                QString(R"svg(<rect width="50" height="25" filter="url(#f)"/>)svg").repeated(3000));
    const auto uuid = request(endless, "PNG", 600).as<QString>();
    const qint64 converter = childWith(server.processId(), server::SvgRenderer::OPTION);
    ASSERT_NE(converter, 0) << "no converter was seen";
    EXPECT_EQ(coreLimitOf(converter), QByteArray("0"));
    // A crash, by the signal that the sanitizers leave to the system, so that their builds report no fault of ours.
    ::kill(pid_t(converter), SIGABRT);
    EXPECT_TRUE(waitUntil([&] { return metaCode(uuid) == 1505; }));

    QStringList cores;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"core", "core.*"}, QDir::Files)) {
        if (file.lastModified() >= started) {
            cores << file.fileName();
            QFile::remove(file.filePath());
        }
    }
    EXPECT_THAT(cores, IsEmpty()) << folder.toStdString();
}

TEST_P(Files, WhatIsServedIsTheServersOwnEncodingOfThePixelsAlone) {
    const QString project = ada.createProject();
    struct Case {
        QByteArray upload;
        QByteArray mimeType;
        QSize shown;
    };
    const QByteArray mark = "from the sender";
    for (const Case& each : {Case{HostilePictures::pngWithTexts({30, 20}, 2, mark), "image/png", {30, 20}},
                             Case{turnedPhoto({64, 32}), "image/jpeg", {32, 64}}}) {
        ASSERT_THAT(QImage::fromData(each.upload).textKeys(), SizeIs(1));
        ASSERT_EQ(ada.post(ApiPaths::PUSH_IMAGE, {{"projectUuid", project},
                                                  {"type", "COVER"},
                                                  {"img", QString::fromLatin1(each.upload.toBase64())}})
                      .code(),
                  0);
        const ApiReply served =
            ada.get(ApiPaths::GET_IMAGE,
                    {{"imageuuId", ada.get(ApiPaths::GET_META, {{"uuid", project}}).as<ProjectMeta>().imageUuid}});
        EXPECT_EQ(served.contentType, each.mimeType);
        EXPECT_FALSE(served.body.contains(mark));
        EXPECT_FALSE(served.body.contains("Exif"));
        const QImage shown = pixelsOf(served.body);
        ASSERT_EQ(shown.size(), each.shown);
        // The left of the photo, dark red, is its top now; the PNG is black.
        EXPECT_LT(qRed(shown.pixel(shown.width() / 2, 1)), 40) << each.mimeType.data();
    }
}

TEST_P(Files, APictureStoredBeforeIsWrittenAnewWhenFirstServedAndStaysReadable) {
    const QString project = ada.createProject();
    ASSERT_EQ(
        ada.post(ApiPaths::PUSH_IMAGE, {{"projectUuid", project}, {"type", "COVER"}, {"img", pictureText()}}).code(),
        0);
    const QString uuid = ada.get(ApiPaths::GET_META, {{"uuid", project}}).as<ProjectMeta>().imageUuid;
    const QByteArray old = HostilePictures::pngWithTexts({4, 4}, 1, "written by the sender");
    sql("UPDATE images SET content = ?, cleaned = 0 WHERE uuid = ?", {old, uuid});

    const QByteArray served = ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", uuid}}).body;
    EXPECT_FALSE(served.contains("sender"));
    EXPECT_EQ(pixelsOf(served), pixelsOf(old));
    EXPECT_EQ(sql("SELECT content FROM images WHERE uuid = ?", {uuid}).at(0).bytes("content"), served);

    // One that cannot be read within the limits is kept, and shows as missing.
    const QByteArray hostile = HostilePictures::hiddenScansJpeg({2000, 2000}, 1200);
    sql("UPDATE images SET content = ?, cleaned = 0 WHERE uuid = ?", {hostile, uuid});
    for (int time = 0; time < 2; ++time)
        EXPECT_LT(timeOf([&] {
                      EXPECT_EQ(ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", uuid}}).body, "");
                  }),
                  releaseTime(std::chrono::seconds(2)));
    EXPECT_EQ(sql("SELECT content FROM images WHERE uuid = ?", {uuid}).at(0).bytes("content"), hostile);
}

TEST_P(Files, TheUuidDownloadsAnUploadButOnlyItsOwnerRemovesIt) {
    const QByteArray archive("PK\x03\x04\0\xfb\xff\xfe", 8);
    const QString project = ada.createProject();
    EXPECT_EQ(ada.post(ApiPaths::UPLOAD_FILE, {{"projectUuid", project}, {"fileData", "*"}}).code(), 9998);
    const auto uuid =
        ada.post(ApiPaths::UPLOAD_FILE, {{"projectUuid", project}, {"fileData", archive.toBase64()}}).as<QString>();

    ApiClient bob = signedIn(BOB);
    EXPECT_EQ(bob.get(ApiPaths::GET_FILE_LIST).body, R"({"data":[]})");
    EXPECT_EQ(bob.get(ApiPaths::GET_FILE_META, {{"uuid", uuid}}).code(), 1303);
    const ApiClient::Fields remove{{"removeAfterDownload", "true"}};
    EXPECT_EQ(bob.get(ApiPaths::GET_FILE + uuid, remove).body, archive);
    EXPECT_EQ(visitor().get(ApiPaths::GET_FILE + uuid, remove).contentType, "application/zip");
    EXPECT_EQ(list().at(0).downloadCnt, 2);
    EXPECT_FALSE(server.log().contains(uuid));

    EXPECT_EQ(ada.get(ApiPaths::GET_FILE + uuid, remove).body, archive);
    EXPECT_EQ(ada.get(ApiPaths::GET_FILE + uuid).status, 404);
    EXPECT_THAT(list(), IsEmpty());
}

TEST_P(Files, PartsAreReadFromTheDataFolder) {
    const QByteArray library = R"(<eagle><drawing><library><packages><package name="QX-8"/></packages><devicesets>
        <deviceset name="ZZ555"><description>&lt;b&gt;Quirky&lt;/b&gt; timer</description></deviceset>
        </devicesets></library></drawing></eagle>)";
    writeFile(server.dataDir() + "/parts/Own timers/zz555.lbr", library);
    writeFile(server.dataDir() + "/parts/Own timers/damaged.lbr", "<eagle>");
    writeFile(server.dataDir() + "/parts/Own others/zz556.lbr", QByteArray(library).replace("ZZ555", "ZZ556"));
    server.restart();
    EXPECT_TRUE(server.log().contains("damaged.lbr is left out"));

    const auto categories =
        ada.get(ApiPaths::GET_MACRO_CATEGORIES, {{"searchQuery", "qx-8"}}).as<std::vector<MacroCategory>>();
    ASSERT_THAT(each(categories, &MacroCategory::name), ElementsAre("Own others", "Own timers"));
    EXPECT_EQ(categories[1].membersCount, 1);
    const auto find = [&](const ApiClient::Fields& query) {
        return ada.get(ApiPaths::GET_MACROS, query).as<std::vector<Macro>>();
    };
    const std::pair<QString, QString> others("categoryIds", QString::number(categories[0].id));
    const std::pair<QString, QString> timers("categoryIds", QString::number(categories[1].id));
    EXPECT_THAT(each(find({others, timers}), &Macro::macroName), ElementsAre("ZZ556", "ZZ555"));
    EXPECT_THAT(find({others, {"searchQuery", "zz555"}}), IsEmpty());

    const Macro listed = find({timers}).at(0);
    EXPECT_EQ(listed.macroPackage + '|' + listed.description + '|' + listed.xml, "QX-8|Quirky timer|");
    const auto part = ada.get(ApiPaths::GET_SINGLE_MACRO, {{"id", QString::number(listed.id)}}).as<Macro>();
    EXPECT_EQ(part.xml, library);
    EXPECT_TRUE(part.isSwitched);
    EXPECT_EQ(ada.get(ApiPaths::GET_SINGLE_MACRO, {{"id", "-1"}}).code(), 1025);
}

TEST(Renderer, RefusesEntitiesThatWouldGrowWithoutBound) {
    QByteArray laughs = R"(<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">)";
    for (const char name : {'b', 'c', 'd', 'e', 'f'})
        laughs +=
            QString(R"(<!ENTITY %1 "%2">)").arg(name).arg(QString("&%1;").arg(QChar(name - 1)).repeated(20)).toUtf8();
    QProcess renderer;
    renderer.start(programPath("lumetra-server"), {"--render-svg", "PNG", "10", "10", "100"});
    renderer.write("<?xml version=\"1.0\"?><!DOCTYPE svg [" + laughs + "]>" + drawing("<text>&f;</text>").toUtf8());
    renderer.closeWriteChannel();
    const bool ended = renderer.waitForFinished(20'000);
    renderer.kill();
    EXPECT_TRUE(ended);
    EXPECT_NE(renderer.exitCode(), 0);
    const QByteArray complaint = renderer.readAllStandardError();
    EXPECT_TRUE(complaint.contains("entity")) << complaint.toStdString();
}

} // namespace

} // namespace lumetra::test
