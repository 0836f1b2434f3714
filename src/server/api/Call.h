#pragma once

#include "base/PcbEnumParser.h"
#include "protocol/ApiPaths.h"
#include "server/ServerSettings.h"
#include "server/accounts/Sessions.h"
#include "server/api/Reply.h"
#include "server/api/Time.h"
#include "server/http/Form.h"
#include "server/storage/Connection.h"

namespace lumetra::server {

namespace Errors = PcbErrorConstants;

/// One request as its endpoint sees it. Parameters come from the query and the form alike; of a repeated name the first
/// counts. A parameter that is not what was asked for throws a `Refusal`.
class Call {
public:
    Call(const HttpRequest& request, const ServerSettings& settings, Connection& db)
        : request(request), settings(settings), db(db) {}

    const HttpRequest& request;
    const ServerSettings& settings;
    Connection& db;
    std::optional<Session> session;
    /// Runs once the reply is on its way.
    std::function<void()> afterReply;
    /// Runs a password check or hash when it has its turn among the others. A call that takes its turn before it
    /// starts runs it at once; one that has waited for another server first waits for its turn here.
    std::function<void(const std::function<void()>& check)> inPasswordTurn = [](const auto& check) { check(); };

    /// Throws `Unauthorized` without a session.
    qint64 userId() const;

    void addParameters(QByteArrayView encoded);

    bool has(QByteArrayView name) const;
    QByteArrayList all(QByteArrayView name) const;
    /// These are empty when the parameter is absent.
    QByteArray bytes(QByteArrayView name) const { return all(name).value(0); }
    QByteArray utf8(QByteArrayView name) const;
    QString text(QByteArrayView name, qsizetype maxLength = 1000) const;
    QByteArray base64(QByteArrayView name) const;

    qint64 integer(QByteArrayView name, std::optional<qint64> ifAbsent = {}) const;
    /// "true" or "false" in any letter case; false when absent.
    bool flag(QByteArrayView name) const;

    template <typename T>
    T enumeration(QByteArrayView name) const {
        if (const auto value = PcbEnumParser::tryParse<T>(text(name)))
            return *value;
        throw badParameter(name, "is not a known value");
    }

    static Refusal badParameter(QByteArrayView name, const QString& problem);

private:
    Form::Fields m_parameters;
};

} // namespace lumetra::server
