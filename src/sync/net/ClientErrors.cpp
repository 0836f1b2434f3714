/*
 * Turns the code and text of a failed request into what the user reads, and picks sign-in pauses
 * and their waiting times out of the server's words. `describe` tries the special codes first and
 * falls back to a general sentence with the code.
 */
#include "sync/net/ClientErrors.h"

#include "base/PcbResourceManager.h"
#include "sync/net/HttpStatusCodes.h"

#include <QRegularExpression>

namespace lumetra::ClientErrors {

bool isSignInPause(qint64 code, const QString& text) {
    // The server tells a pause from its other refusals of bad parameters only by the words.
    return code == HttpStatusCodes::TOO_MANY_REQUESTS ||
           (code == PcbErrorConstants::BAD_PARAMETERS.code &&
            text.startsWith(QLatin1String("Too many failed attempts"), Qt::CaseInsensitive));
}

std::optional<std::chrono::seconds> retryTimeOf(const QString& text) {
    // At most nine digits, so the number always fits. Both "30s" and "30 s" are found.
    static const QRegularExpression retry(R"(try again in (\d{1,9}) ?s\b)", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = retry.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return std::chrono::seconds(match.captured(1).toLongLong());
}

QString describeWait(std::chrono::seconds wait) {
    // Zero and negative waits read as one second.
    const qint64 seconds = std::max<qint64>(wait.count(), 1);
    if (seconds == 1)
        return uiText("wait_second_one");
    if (seconds < 60)
        return uiText("wait_seconds", seconds);
    // Minutes to the nearest, as a countdown in seconds would be more than anybody wants to read.
    const qint64 minutes = (seconds + 30) / 60;
    // 89 seconds give (89 + 30) / 60 = 1 minute, 90 seconds give 2.
    return minutes == 1 ? uiText("wait_about_a_minute") : uiText("wait_about_minutes", minutes);
}

QString describe(qint64 code, const QString& text) {
    if (code == NO_REPLY)
        return uiText("net_error_unreachable");
    if (code == HttpStatusCodes::UNAUTHORIZED.statusCode || code == SIGNED_OUT.code)
        return uiText("net_error_signed_out");
    if (code == HttpStatusCodes::TOO_MANY_REQUESTS)
        return uiText("net_error_too_many_attempts");
    // `NO_ACTIVE_PROJECT` has the code 999 too, so only the text tells them apart.
    if (code == EDITOR_MODE.code && text == EDITOR_MODE.message)
        return uiText("net_error_offline_mode");
    // Only texts that come with a code from 1000 up are shown as they are.
    if (isRefusal(code) && code != PcbErrorConstants::GENERAL_FAILURE.code && !text.isEmpty())
        return text;
    return uiText("net_error_server", code);
}

} // namespace lumetra::ClientErrors
