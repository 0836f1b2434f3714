#include "ServerTest.h"
#include "server/ServerSettings.h"
#include "support/Paths.h"

#include <QTcpSocket>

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
    for (const auto& socket : silent)
        EXPECT_EQ(readUntilClosed(*socket), "");
}

using Operation = ServerTest;
LUMETRA_ON_BOTH_DATABASES(Operation);

TEST_P(Operation, StopsCleanlyAndLeavesANewerDatabaseAlone) {
    ApiClient ada = signedIn(ADA);
    EXPECT_EQ(server.stop(), 0);
    sql("INSERT INTO schema_versions (version) VALUES (999)");
    EXPECT_THAT([&] { server.restart(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("version 999")));
}

TEST_P(Operation, ADatabaseFailureFailsTheRequestAsAWhole) {
    ApiClient ada = signedIn(ADA);
    server::Database database(databaseUrl, server.dataDir());
    server::Connection db(database);
    db.select("SELECT 1");
    db.runUnprepared("ALTER TABLE snippets RENAME TO hidden");
    EXPECT_EQ(ada.post(ApiPaths::PUSH_META, {{"name", "Half made"}}).code(), 9999);
    EXPECT_THAT(sql("SELECT id FROM projects"), IsEmpty());

    db.runUnprepared("ALTER TABLE hidden RENAME TO snippets");
    if (postgres)
        db.select("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity WHERE datname = current_database() "
                  "AND pid <> pg_backend_pid()");
    EXPECT_THAT(ada.history(ada.createProject()), SizeIs(1));
}

} // namespace

} // namespace lumetra::test
