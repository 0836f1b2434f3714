/*
 * Captures stack traces and writes the entries of a crash report as JSON. A trace is taken when an
 * item is made, but secrets are masked in ToJson(), with the values that are current when the
 * report is built.
 */
#include "app/crash/StackItem.h"

#include "base/PcbDateTimeConverter.h"
#include "base/PcbLog.h"
#include "platform/Configuration.h"
#include "sync/net/ClientIdentity.h"
#include "sync/session/LoginDataHolder.h"

#include <QRegularExpression>

#include <execinfo.h>

#include <array>

namespace lumetra {

namespace {

// Indexed by LogType, so the order must follow the enum: LogType::Warning is 2 and gives
// "Warning".
constexpr std::array TYPE_NAMES{"Error", "Assert", "Warning", "Log", "Exception"};
constexpr int MAX_FRAMES = 32;

/// No log line should hold a secret, but the text of a failure comes from anywhere.
QString withoutSecrets(QString text) {
    // Cuts a query up to the next space or quote: "/a?id=5&k=x failed" becomes "/a failed".
    static const QRegularExpression query(R"(\?[^\s"]+=[^\s"]*)");
    static const QRegularExpression namedSecret(R"re(((?:token|password|secret|sessionId)"?\s*[:=]\s*"?)[^\s"&,;]+)re",
                                                QRegularExpression::CaseInsensitiveOption);
    // A named value is masked behind its label: "authToken=abc, x" becomes "authToken=***, x".
    text.remove(query).replace(namedSecret, "\\1***");

    const auto& login = LoginDataHolder::Instance();
    const auto& settings = Configuration::Instance();
    for (const QString& secret :
         {login.getEncryptedPass(), ClientIdentity::Instance().getAuthToken(), login.pass(), settings.partsServiceToken,
          settings.googleClientSecret, settings.googleRelayPassword}) {
        // An empty search text would match at every position and scatter asterisks through the
        // line.
        if (!secret.isEmpty())
            text.replace(secret, "***");
    }
    return text;
}

} // namespace

// Frame 0, this function itself, is left out, so at most 31 lines come back.
QString StackItem::currentStackTrace() {
    std::array<void*, MAX_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_FRAMES);
    // The names share one allocated block, so a single free() releases them all. On failure it is
    // null and the trace stays empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    QStringList lines;
    // Without the folders, which may name the user.
    for (int frame = 1; names && frame < count; ++frame)
        lines << QString::fromLocal8Bit(names[size_t(frame)]).section('/', -1);
    return lines.join('\n');
}

bool StackItem::Handled() const {
    return logText.contains(PcbLog::HANDLED_TAG);
}

json::object StackItem::ToJson() const {
    return {{"logText", toJsonString(withoutSecrets(logText))},
            {"stackTrace", toJsonString(stackTrace)},
            {"type", TYPE_NAMES[size_t(type)]},
            {"devNotes", toJsonString(withoutSecrets(devNotes))},
            {"created", toJsonString(PcbDateTimeConverter::toString(created))},
            {"handled", Handled()}};
}

} // namespace lumetra
