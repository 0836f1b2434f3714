#pragma once

#include <QProcess>
#include <QString>

namespace lumetra::test {

/// An empty database on the PostgreSQL that LUMETRA_TEST_POSTGRES names, or else on one started for the purpose.
class TestPostgres {
public:
    TestPostgres();
    ~TestPostgres();

    QString url() const { return m_url; }

private:
    QProcess m_ownInstance;
    QString m_url;
};

} // namespace lumetra::test
