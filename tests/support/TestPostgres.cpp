/*
 * Finds or starts a PostgreSQL instance, then creates a database of its own there for each object.
 */
#include "support/TestPostgres.h"

#include "base/Guid.h"
#include "server/storage/Connection.h"
#include "support/Paths.h"

#include <QUrl>

namespace lumetra::test {

TestPostgres::TestPostgres() {
    QString instance = qEnvironmentVariable("LUMETRA_TEST_POSTGRES");
    if (instance.isEmpty()) {
        m_ownInstance.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The script's first line of output is the instance's URL. `cat` then keeps it running
        // until its input closes.
        m_ownInstance.start(sourcePath("scripts/with-postgres"), {"sh", "-c", "echo \"$LUMETRA_TEST_POSTGRES\"; cat"});
        if (!m_ownInstance.waitForReadyRead(120'000))
            throw std::runtime_error("PostgreSQL did not start");
        instance = QString::fromUtf8(m_ownInstance.readLine()).trimmed();
    }

    // A fresh name lets tests share an instance; without hyphens it needs no quotes in SQL.
    const QString name = "test_" + newGuid().remove('-');
    server::Database database(instance, {});
    server::Connection connection(database);
    connection.select("SELECT 1");
    connection.runUnprepared("CREATE DATABASE " + name.toStdString());
    QUrl url(instance);
    url.setPath('/' + name);
    m_url = url.toString();
}

TestPostgres::~TestPostgres() {
    // Ends `cat`, and with it the instance started here.
    m_ownInstance.closeWriteChannel();
    m_ownInstance.waitForFinished();
}

} // namespace lumetra::test
