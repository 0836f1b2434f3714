/*
 * Builds a plain-text message and passes it on by SMTP, or writes it as an .eml file when no SMTP
 * address is set. Both ways start from the same bytes with bare LF line ends, and the SMTP way
 * alone rewrites them.
 */
#include "server/accounts/Mail.h"

#include "base/Guid.h"
#include "base/TextFormat.h"
#include "server/api/Time.h"
#include "server/http/Transfer.h"

#include <QDir>
#include <QSaveFile>

namespace lumetra::server {

namespace {

QByteArray compose(const Mail& mail, const QString& sender) {
    // The subject goes in unencoded, so it has to stay a single line of ASCII. The blank line ends
    // the headers.
    return formatText("From: Lumetra <{0}>\nTo: <{1}>\nSubject: {2}\nDate: {3}\nMessage-ID: <{4}@{5}>\n"
                      "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{6}\n",
                      sender, mail.recipient, mail.subject, QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date),
                      newGuid(), sender.section('@', -1), mail.text)
        .toUtf8();
}

void writeToOutbox(const QString& folder, const QByteArray& message) {
    QDir().mkpath(folder);
    // `QSaveFile` gives the file its final name only on `commit`, so a reader of the folder never
    // meets half a mail. The piece of a guid keeps mails of the same moment apart.
    QSaveFile file(
        formatText("{0}/{1}_{2}.eml", folder, dateText(now(), C::DT_PATTERN_FOR_FILENAME), newGuid().left(8)));
    if (!file.open(QIODevice::WriteOnly) || file.write(message) < 0 || !file.commit())
        throw std::runtime_error("cannot write to the outbox: " + file.errorString().toStdString());
}

// With a user set, the transfer fails if the server offers no TLS; without one, TLS is tried and
// plain SMTP accepted.
void submit(const ServerSettings::Mail& settings, const QString& recipient, QByteArray message) {
    Transfer transfer;
    transfer.set(CURLOPT_MAIL_FROM, settings.sender);
    transfer.setList(CURLOPT_MAIL_RCPT, {recipient.toUtf8()});
    // A password never travels in the clear.
    transfer.set(CURLOPT_USE_SSL, long(settings.user.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    if (!settings.user.isEmpty()) {
        transfer.set(CURLOPT_USERNAME, settings.user);
        transfer.set(CURLOPT_PASSWORD, settings.password);
    }
    // SMTP requires CRLF line ends. `replace` works in place, which is why `message` is taken by
    // value.
    transfer.upload(settings.smtpUrl, message.replace("\n", "\r\n"));
}

} // namespace

void Mail::send(const ServerSettings& settings) const {
    const QByteArray message = compose(*this, settings.mail.sender);
    if (settings.mail.smtpUrl.isEmpty())
        writeToOutbox(settings.dataDir + "/outbox", message);
    else
        submit(settings.mail, recipient, message);
}

} // namespace lumetra::server
