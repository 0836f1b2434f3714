#include "platform/SystemServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace lumetra {

bool DesktopSystemServices::openUrl(const QUrl& url) {
    // Addresses can come from the server, and any other scheme could start a local program.
    return QStringList{"http", "https", "mailto"}.contains(url.scheme()) && QDesktopServices::openUrl(url);
}

void DesktopSystemServices::share(const QString& subject, const QString& text) {
    if (openUrl(QUrl::fromEncoded("mailto:?to=&subject=" + QUrl::toPercentEncoding(subject) +
                                  "&body=" + QUrl::toPercentEncoding(text))))
        return;
    QGuiApplication::clipboard()->setText(text);
    Q_EMIT copiedToClipboard();
}

void DesktopSystemServices::pickImage(QObject* context, PathCallback done) {
    finishImagePick({});
    m_pickContext = context;
    m_pickDone = std::move(done);
    Q_EMIT imagePickRequested();
}

void DesktopSystemServices::finishImagePick(const QUrl& file) {
    if (const PathCallback done = std::exchange(m_pickDone, {}); done && m_pickContext)
        done(file.toLocalFile());
}

} // namespace lumetra
