#pragma once

#include <QDesktopServices>
#include <QUrl>

namespace lumetra::test {

/// Stands in for the desktop's browser and mail program while it lives.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() {
        for (const char* scheme : SCHEMES)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~Browser() override { std::ranges::for_each(SCHEMES, QDesktopServices::unsetUrlHandler); }

    Q_INVOKABLE void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }

    QStringList opened;

private:
    static constexpr const char* SCHEMES[] = {"http", "https", "mailto"};
};

} // namespace lumetra::test
