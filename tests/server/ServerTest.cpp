/*
 * Starts a server on the database that the test's parameter names and gives tests their clients,
 * direct SQL, timing and pictures. Clients go through HTTP, while `sql` and `isStored` look behind
 * the server at its database and files.
 */
#include "ServerTest.h"

#include "base/Guid.h"
#include "support/Paths.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace lumetra::test {

// Relies on the order of declaration in the class: the database has to exist before its address,
// and the address before the server. Without PostgreSQL the address stays empty.
ServerTest::ServerTest()
    : postgres(QByteArray(GetParam()) == "PostgreSQL" ? std::make_unique<TestPostgres>() : nullptr),
      databaseUrl(postgres ? postgres->url() : QString()), server({{"server.database", databaseUrl}}) {}

ApiClient ServerTest::signedIn(const QString& email) const {
    ApiClient client = visitor();
    client.registerAs(email);
    EXPECT_EQ(client.signIn(email).code(), 0);
    return client;
}

ApiClient ServerTest::visitorFrom(const QString& address) const {
    ApiClient client = visitor();
    // The prefix makes libcurl take the rest as an address and not as an interface's name.
    client.transfer().set(CURLOPT_INTERFACE, "host!" + address);
    return client;
}

std::vector<server::Row> ServerTest::sql(std::string_view statement, const QVariantList& values) const {
    server::Database database(databaseUrl, server.dataDir());
    return server::Connection(database).change(statement, values);
}

bool ServerTest::isStored(const QByteArray& text) const {
    QByteArray everything;
    for (const QFileInfo& file : QDir(server.dataDir()).entryInfoList(QDir::Files))
        everything += readFile(file.filePath());
    if (postgres) {
        QProcess dump;
        dump.start("pg_dump", {databaseUrl});
        EXPECT_TRUE(dump.waitForFinished(120'000) && dump.exitCode() == 0);
        everything += dump.readAllStandardOutput();
    }
    // pg_dump writes binary columns as hexadecimal digits, so the plain text alone would miss
    // them.
    return everything.contains(text) || everything.contains(text.toHex());
}

std::chrono::milliseconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

QString pictureText(QSize size) {
    QImage image(size, QImage::Format_Mono);
    // A new QImage has uninitialised pixels.
    image.fill(0);
    QBuffer file;
    image.save(&file, "png");
    return QString::fromLatin1(file.data().toBase64());
}

QImage pixelsOf(const QByteArray& picture) {
    return QImage::fromData(picture).convertToFormat(QImage::Format_RGB32);
}

} // namespace lumetra::test
