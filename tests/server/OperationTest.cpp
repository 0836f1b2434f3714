#include "ServerTest.h"
#include "server/ServerSettings.h"
#include "support/Floods.h"
#include "support/Paths.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumetra::test {

namespace {

constexpr int PATIENCE_MS = 60'000;

std::unique_ptr<QTcpSocket> sendRaw(const TestServer& server, const QByteArray& bytes) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost("127.0.0.1", quint16(server.port()));
    EXPECT_TRUE(socket->waitForConnected(PATIENCE_MS));
    socket->write(bytes);
    while (socket->waitForBytesWritten(PATIENCE_MS)) {
    }
    return socket;
}

QByteArray readUntilClosed(QTcpSocket& socket) {
    while (socket.waitForReadyRead(PATIENCE_MS)) {
    }
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    return socket.readAll();
}

/// The exit code and the error output.
std::pair<int, QString> runToEnd(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(PATIENCE_MS));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(ServerProgram, RefusesToStartWithOneClearLine) {
    const TestServer running;
    const QTemporaryDir folder;
    const QString file = folder.filePath("server.conf");
    const std::vector<std::tuple<QStringList, QByteArray, QString>> cases{
        {{"--colour"}, "", "Unknown option"},
        {{"--listen", "nowhere"}, "", "expected HOST:PORT"},
        {{"--listen", "127.0.0.1:" + QString::number(running.port())}, "", "cannot listen"},
        {{"--database", "mysql://x"}, "", "postgresql://"},
        {{"--database", "postgresql://me:hunter2@127.0.0.1:1/none"}, "", "database: "},
        {{"--data-dir", file + "/below"}, "", "data folder"},
        {{}, "[mail]\nsmpt = x", "unknown setting 'mail.smpt'"},
        {{}, "[tls]\nkey = x", "go together"},
        {{}, "[tls]\nkey = x\ncertificate = y", "TLS certificate"},
    };
    for (const auto& [arguments, settings, expected] : cases) {
        writeFile(file, settings);
        const QStringList usual{"--config", file, "--data-dir", folder.path(), "--listen", "127.0.0.1:0"};
        const auto [exitCode, output] = runToEnd(programPath("lumetra-server"), usual + arguments);
        EXPECT_EQ(exitCode, 1) << expected;
        EXPECT_TRUE(output.contains(expected) && output.count('\n') == 1 && !output.contains("hunter2")) << output;
    }
}

TEST(ServerProgram, HasEverySettingDocumented) {
    const QString document = QString::fromUtf8(readFile(sourcePath("docs/server.md")));
    for (const QString& key : server::ServerSettings().table().keys())
        EXPECT_TRUE(document.contains('`' + key + '`')) << key;
}

TEST(ServerProgram, SpeaksTls) {
    const QTemporaryDir folder;
    const QString certificate = folder.filePath("certificate.pem");
    ASSERT_EQ(
        runToEnd("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                             "subjectAltName=IP:127.0.0.1", "-keyout", folder.filePath("key.pem"), "-out", certificate})
            .first,
        0);
    const TestServer server(
        {{"tls.certificate", certificate}, {"tls.key", folder.filePath("key.pem")}, {"server.context", "a/b"}});
    ASSERT_TRUE(server.address().startsWith("https://"));
    EXPECT_FALSE(readUntilClosed(*sendRaw(server, "GET /a/b/ping HTTP/1.1\r\n\r\n")).contains("pong"));

    ApiClient client(server.address());
    client.transfer().set(CURLOPT_CAINFO, certificate);
    client.registerAs("ada@example.org");
    EXPECT_TRUE(
        client.signIn("ada@example.org").header("Set-Cookie").endsWith("Path=/a/b; HttpOnly; SameSite=Strict; Secure"));
    EXPECT_EQ(client.get(ApiPaths::GET_USER_DATA).code(), 0);
}

TEST(ServerProgram, RefusesBadRequestsAndGoesOn) {
    const TestServer server;
    const QByteArray post = "POST /pcbdev/login HTTP/1.1\r\nConnection: close\r\n";
    const QByteArray chunk = "1000\r\n" + QByteArray(0x1000, 'a') + "\r\n";
    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"\x01\x02 nonsense\r\n\r\n", "400 Bad Request"},
        {post + "X: " + QByteArray(100'000, 'a') + "\r\n\r\n", "400 Bad Request"},
        {post + "Content-Length: -1\r\n\r\n", "400 Bad Request"},
        {post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", "400 Bad Request"},
        {post + "Content-Length: 99999999999\r\n\r\n", "The request is larger than 64 kB."},
        {post + "Transfer-Encoding: chunked\r\n\r\n" + chunk.repeated(40), "The request is larger than 64 kB."},
        {post + "Content-Length: 9\r\n\r\nemail=%zz", "9998"},
        {post + "Content-Length: 8\r\n\r\nemail=%4", "9998"},
        {post + "Content-Length: 9\r\n\r\nemail=%ff", "not UTF-8"},
        {"GET /pcbdev/login HTTP/1.0\r\n\r\n", "405"},
        {"GET /pcbdev/downloadable/getFile/../../../etc/passwd HTTP/1.0\r\n\r\n", "404"},
        {"GET /pcbdev/ping?a[]=1&&b HTTP/1.0\r\n\r\n", "pong"},
    };
    for (const auto& [request, expected] : cases) {
        const QByteArray answer = readUntilClosed(*sendRaw(server, request));
        EXPECT_TRUE(answer.contains(expected)) << request.left(100).toStdString() << " got " << answer.toStdString();
    }
}

TEST(ServerProgram, IsNotHeldUpBySilentConnectionsAndClosesThem) {
    const QByteArrayList openings{"", "GET /pcbdev/pi",
                                  "POST /pcbdev/login HTTP/1.1\r\nContent-Length: 10\r\n\r\nemail"};
    TestServer server({{"server.idle_seconds", "3600"}});
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int index = 0; index < 90; ++index)
        silent.push_back(sendRaw(server, openings[index % 3]));
    EXPECT_EQ(ApiClient(server.address()).registerAs("ada@example.org").code(), 0);
    silent.clear();

    server.restart({{"server.idle_seconds", "1"}});
    for (const QByteArray& opening : openings)
        silent.push_back(sendRaw(server, opening));
    // A silent head gets no answer; a body that stops is told why.
    EXPECT_EQ(readUntilClosed(*silent[0]), "");
    EXPECT_EQ(readUntilClosed(*silent[1]), "");
    EXPECT_TRUE(readUntilClosed(*silent[2]).startsWith("HTTP/1.1 408"));
}

using Operation = ServerTest;
LUMETRA_ON_BOTH_DATABASES(Operation);

TEST_P(Operation, StopsCleanlyAndLeavesANewerDatabaseAlone) {
    ApiClient ada = signedIn(ADA);
    const QString project = ada.createProject();
    EXPECT_EQ(server.stop(), 0);
    sql("INSERT INTO schema_versions (version) VALUES (999)");
    EXPECT_THAT([&] { server.restart(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("version 999")));

    // Nothing of it was changed: it is still at that version, with what it held.
    EXPECT_EQ(sql("SELECT MAX(version) AS version FROM schema_versions").at(0).integer("version"), 999);
    EXPECT_THAT(sql("SELECT uuid FROM projects WHERE uuid = ?", {project}), SizeIs(1));
    EXPECT_THAT(sql("SELECT id FROM users"), SizeIs(1));
}

TEST_P(Operation, ADatabaseFailureFailsTheRequestAsAWhole) {
    ApiClient ada = signedIn(ADA);
    server::Database database(databaseUrl, server.dataDir());
    server::Connection db(database);
    db.select("SELECT 1");
    // A new project is its row, its owner and its first snippet, of which the last cannot be stored.
    db.runUnprepared("ALTER TABLE snippets RENAME TO hidden");
    EXPECT_EQ(ada.post(ApiPaths::PUSH_META, {{"name", "Half made"}}).code(), 9999);
    EXPECT_THAT(sql("SELECT id FROM projects"), IsEmpty());
    EXPECT_THAT(sql("SELECT id FROM members"), IsEmpty());

    db.runUnprepared("ALTER TABLE hidden RENAME TO snippets");
    if (postgres)
        db.select("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity WHERE datname = current_database() "
                  "AND pid <> pg_backend_pid()");
    EXPECT_THAT(ada.history(ada.createProject()), SizeIs(1));
}

/// How a request whose body is never finished ended.
enum class Ending { Open, Busy, OtherAnswer, CutOff };

/// A push without an account, from `address`, whose body of 120 MB never ends: `bulk` bytes at once, then a kilobyte
/// every 500 ms while `isTrickling` is false, and a byte every 500 ms once it is true, for `trickling`. `settled`
/// counts up once the bulk is sent or the request has ended; `trickling` without an end leaves it open.
Ending sendUnfinishedBody(int port, const QString& address, qsizetype bulk, const std::atomic_bool& isTrickling,
                          std::atomic_int& settled, std::chrono::seconds trickling) {
    bool isSettled = false;
    const auto settle = [&] {
        if (!std::exchange(isSettled, true))
            ++settled;
    };
    const auto settleAtEnd = qScopeGuard(settle);
    const int socket = connectFrom(port, address);
    const auto closeSocket = qScopeGuard([&] { ::close(socket); });
    const QByteArray head =
        "POST /pcbdev/" + QByteArray(ApiPaths::PUSH_ACTION) +
        " HTTP/1.1\r\nHost: lumetra\r\nContent-Length: " + QByteArray::number(qsizetype(120) * 1024 * 1024) +
        "\r\n\r\n";
    if (socket < 0 || ::send(socket, head.constData(), size_t(head.size()), MSG_NOSIGNAL) != head.size()) {
        ADD_FAILURE() << "cannot send from " << address.toStdString();
        return Ending::Open;
    }

    using Clock = std::chrono::steady_clock;
    const QByteArray piece(64 * 1024, 'a');
    QByteArray unsent;
    qsizetype sent = 0;
    auto nextDrip = Clock::now();
    std::optional<Clock::time_point> givingUp;
    while (!givingUp || Clock::now() < *givingUp) {
        if (unsent.isEmpty() && sent < bulk) {
            unsent = piece.left(bulk - sent);
        } else if (unsent.isEmpty() && Clock::now() >= nextDrip) {
            settle();
            if (isTrickling && !givingUp)
                givingUp = Clock::now() + trickling;
            unsent = isTrickling ? QByteArray("a") : piece.left(1024);
            nextDrip = Clock::now() + std::chrono::milliseconds(500);
        }
        pollfd watched{.fd = socket, .events = short(POLLIN | (unsent.isEmpty() ? 0 : POLLOUT)), .revents = 0};
        ::poll(&watched, 1, 20);
        if (watched.revents & (POLLIN | POLLHUP | POLLERR)) {
            QByteArray answer;
            std::array<char, 4096> received{};
            for (ssize_t size; (size = ::recv(socket, received.data(), received.size(), 0)) > 0;)
                answer.append(received.data(), size);
            if (answer.isEmpty())
                return Ending::CutOff;
            return answer.startsWith("HTTP/1.1 503") ? Ending::Busy : Ending::OtherAnswer;
        }
        if (const ssize_t written =
                ::send(socket, unsent.constData(), size_t(unsent.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
            written > 0) {
            sent += written;
            unsent.remove(0, written);
        }
    }
    return Ending::Open;
}

/// Noise, which a PNG cannot make smaller: about three bytes a pixel.
QString noisePicture(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator noise(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, noise.generate() | 0xff000000);
    }
    QBuffer file;
    image.save(&file, "png");
    return QString::fromLatin1(file.data().toBase64());
}

TEST_P(Operation, BodiesHeldUnfinishedLeaveRoomForTheUploadsOfOthers) {
    // Pushes without an account, whose bodies bring nearly all of the 512 MB that unfinished bodies may hold together,
    // and then 2 kB a second, more than the slowest rate: six from three peers, of which each may hold only a part;
    // four that hold nearly as much as a peer may, and a fifth that fills up the rest; and 450 addresses of three
    // networks, each of which holds less than the largest upload below, and which together bring a little more.
    const qsizetype megabyte = 1024 * 1024;
    struct Body {
        QString address;
        qsizetype bulk;
        /// Whether it may be refused or cut off for the others.
        bool mayGiveWay;
    };
    std::vector<Body> fromThree;
    for (int index = 0; index < 6; ++index)
        fromThree.push_back({"127.0.0." + QString::number(2 + index / 2), (512 * megabyte - 256 * 1024) / 6, true});
    std::vector<Body> fromFive;
    for (int index = 0; index < 4; ++index)
        fromFive.push_back({"127.0.0." + QString::number(2 + index), 120 * megabyte - 128 * 1024, true});
    fromFive.push_back({"127.0.0.6", 32 * megabyte + 412 * 1024, false});
    std::vector<Body> fromNetworks;
    for (int index = 0; index < 450; ++index) {
        fromNetworks.push_back({"127.0." + QString::number(7 + index / 150) + '.' + QString::number(1 + index % 150),
                                520 * megabyte / 450, true});
    }
    ApiClient ada = signedIn(ADA);
    for (const auto& [flood, refused] : {std::pair{fromThree, 3}, std::pair{fromFive, 1}, std::pair{fromNetworks, 1}}) {
        std::atomic_bool isTrickling = false;
        std::atomic_int settled = 0;
        std::vector<std::future<Ending>> senders;
        for (const Body& body : flood) {
            senders.push_back(std::async(std::launch::async, sendUnfinishedBody, server.port(), body.address, body.bulk,
                                         std::cref(isTrickling), std::ref(settled), std::chrono::seconds(0)));
        }
        // The senders end only once they trickle, and the futures wait for them.
        const auto endFlood = qScopeGuard([&] { isTrickling = true; });
        ASSERT_TRUE(waitUntil([&] { return settled == int(flood.size()); }, std::chrono::minutes(2)));
        // What the connections still buffer reaches the server soon after.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));

        // Another user's pushes and pictures of about 60 kB, 300 kB and 2 MB, each taken whole.
        const QString project = ada.createProject();
        std::vector<QString> pushed;
        for (const int side : {115, 260, 680}) {
            const QString text = "{\"t\":\"" + QString(side * side * 4, 'x') + "\"}";
            EXPECT_EQ(ada.push(project, "pushed" + QString::number(side), text).code(), 0) << text.size() << " bytes";
            pushed.push_back(text);
            EXPECT_EQ(ada.post(ApiPaths::PUSH_IMAGE,
                               {{"projectUuid", project}, {"type", "PROJECT_OTHER"}, {"img", noisePicture(side)}})
                          .code(),
                      0)
                << side << " pixels square";
        }
        EXPECT_TRUE(
            std::ranges::equal(each(ada.history(project), &SnippetRecord::snippet) | std::views::drop(1), pushed));

        isTrickling = true;
        std::vector<Ending> endings;
        for (auto& each : senders)
            endings.push_back(each.get());
        // Each peer over its part, or that held the most when all was held, was refused; the others went on.
        EXPECT_GE(std::ranges::count(endings, Ending::Busy), refused) << testing::PrintToString(endings);
        for (size_t index = 0; index < flood.size(); ++index) {
            EXPECT_TRUE(endings[index] == Ending::Open || (endings[index] == Ending::Busy && flood[index].mayGiveWay))
                << index << " of " << testing::PrintToString(endings);
        }
    }
}

/// Sends `start`, then `count` times `piece` after a `pause` each, and gives what came back until the server closed
/// the connection: nothing when it gave no answer. It stops sending once the server has answered or closed.
QByteArray sendPaced(int port, const QByteArray& start, int count, std::chrono::milliseconds pause,
                     const QByteArray& piece) {
    const int socket = connectFrom(port, "127.0.0.1");
    if (socket < 0)
        return "cannot connect";
    const auto closeSocket = qScopeGuard([&] { ::close(socket); });
    ::send(socket, start.constData(), size_t(start.size()), MSG_NOSIGNAL);
    for (int turn = 0; turn < count; ++turn) {
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        if (::poll(&watched, 1, int(pause.count())) > 0 ||
            ::send(socket, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL) != piece.size())
            break;
    }
    QByteArray answer;
    std::array<char, 4096> received{};
    for (pollfd watched{.fd = socket, .events = POLLIN, .revents = 0}; ::poll(&watched, 1, PATIENCE_MS) > 0;) {
        const ssize_t size = ::recv(socket, received.data(), received.size(), 0);
        if (size <= 0)
            break;
        answer.append(received.data(), size);
    }
    return answer;
}

TEST_P(Operation, SlowBodiesAreKeptWhileTheyKeepUpAndAreAnsweredWhenCutOff) {
    // Beyond its first 64 kB, a body may fall behind a kilobyte a second by 2 seconds here, and none may stay silent
    // for 6. The endpoints answer a wrong sign-in and a push without a session with 401.
    server.restart({{"server.slow_body_seconds", "2"}, {"server.idle_seconds", "6"}});
    const auto post = [](const char* path, qsizetype length) {
        return "POST /pcbdev/" + QByteArray(path) +
               " HTTP/1.1\r\nHost: lumetra\r\nConnection: close\r\nContent-Length: " + QByteArray::number(length) +
               "\r\n\r\n";
    };
    const QByteArray signIn = "email=nobody%40example.org&password=";
    const QByteArray kilobyte(1024, 'a');
    using std::chrono::milliseconds;
    const std::vector<std::tuple<const char*, QByteArray, int, milliseconds, QByteArray, QByteArray>> cases{
        {"a small body at half a kilobyte a second", post(ApiPaths::LOGIN, signIn.size() + 3 * 1024) + signIn, 6,
         milliseconds(1000), kilobyte.left(512), "HTTP/1.1 401"},
        {"a large body that was ahead and stalls for 5 seconds",
         post(ApiPaths::PUSH_ACTION, 100 * 1024) + kilobyte.repeated(70), 1, milliseconds(5000), kilobyte.repeated(30),
         "HTTP/1.1 401"},
        {"a large body that falls behind", post(ApiPaths::PUSH_ACTION, 100 * 1024) + kilobyte.repeated(66), 8,
         milliseconds(1000), "a", "HTTP/1.1 408"},
        {"a small body that stays silent", post(ApiPaths::LOGIN, signIn.size() + 1024) + signIn, 1, milliseconds(9000),
         kilobyte, "HTTP/1.1 408"},
    };
    const std::vector<QByteArray> answers = inParallel(int(cases.size()), [&](int index) {
        const auto& [what, start, count, pause, piece, expected] = cases[size_t(index)];
        return sendPaced(server.port(), start, count, pause, piece);
    });
    for (size_t index = 0; index < cases.size(); ++index) {
        EXPECT_TRUE(answers[index].startsWith(std::get<5>(cases[index])))
            << std::get<0>(cases[index]) << " got " << answers[index].left(200).toStdString();
    }
}

TEST_P(Operation, ConnectionsHeldIdleByFewPeersLeaveRoomForOthers) {
    // Under an administrator's limit of 600 descriptors, which each attack below would take all of: 20 addresses of
    // networks of their own, and one address alone, keep idle connections and open new ones for those closed.
    server.setDescriptorLimit(600);
    server.restart();
    struct Bystander {
        ApiClient client;
        QString email;
        QString project;
    };
    std::vector<Bystander> bystanders;
    const auto join = [&](ApiClient client, const QString& email) {
        client.registerAs(email);
        EXPECT_EQ(client.signIn(email).code(), 0);
        const QString project = client.createProject();
        // Each request on a connection of its own, as after a phone lost its connection.
        client.transfer().set(CURLOPT_FRESH_CONNECT, 1L);
        client.transfer().set(CURLOPT_TIMEOUT, 8L);
        bystanders.push_back({std::move(client), email, project});
    };
    // The owner with a live session, a user on an address that the server has seen, and one on a new address.
    join(visitor(), ADA);
    join(visitorFrom("127.0.200.1"), BOB);
    join(visitorFrom("127.0.200.2"), "carol@example.org");
    bystanders.back().client.transfer().set(CURLOPT_INTERFACE, "host!127.0.201.1");
    const QString picture = noisePicture(200);
    const auto bystanderTimes = [&] {
        std::vector<std::chrono::milliseconds> times;
        for (auto& [client, email, project] : bystanders) {
            times.push_back(timeOf([&] {
                if (email != ADA) {
                    EXPECT_EQ(client.signIn(email).code(), 0) << email.toStdString();
                }
                EXPECT_EQ(client
                              .post(ApiPaths::PUSH_IMAGE,
                                    {{"projectUuid", project}, {"type", "PROJECT_OTHER"}, {"img", picture}})
                              .code(),
                          0)
                    << email.toStdString();
            }));
        }
        return times;
    };

    QStringList networks;
    for (int network = 1; network <= 20; ++network)
        networks << "127.0." + QString::number(network) + ".1";
    for (const auto& [addresses, each] : {std::pair{networks, 40}, std::pair{QStringList{"127.0.100.1"}, 500}}) {
        const std::vector<std::chrono::milliseconds> alone = bystanderTimes();
        std::atomic_bool stop = false;
        std::atomic_int open = 0;
        std::atomic_int closed = 0;
        auto attack = std::async(std::launch::async, holdIdleConnections, server.port(), addresses, each,
                                 std::cref(stop), std::ref(open), std::ref(closed));
        const auto endAttack = qScopeGuard([&] {
            stop = true;
            attack.get();
        });
        // Under way once the attack holds all that it can, and the server closes some to make room.
        ASSERT_TRUE(waitUntil([&] { return open >= 300 || closed >= 50; }, std::chrono::seconds(30)))
            << open << " open, " << closed << " closed";
        const std::vector<std::chrono::milliseconds> beside = bystanderTimes();
        for (size_t index = 0; index < beside.size(); ++index) {
            EXPECT_LT(beside[index], alone[index] * 3 + releaseTime(std::chrono::milliseconds(500)))
                << bystanders[index].email.toStdString() << " beside " << addresses.size() << " addresses, "
                << alone[index].count() << " ms alone";
        }
    }
}

} // namespace

} // namespace lumetra::test
