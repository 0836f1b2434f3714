#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

namespace lumetra {

/// What the application asks of the operating system. A phone build would answer with its share sheet and gallery.
class SystemServices : public QObject, public Service<SystemServices> {
    Q_OBJECT

public:
    using PathCallback = std::function<void(const QString& path)>;

    /// Opens an http, https or mailto address outside the application; false when that is not possible.
    virtual bool openUrl(const QUrl& url) = 0;
    /// Offers a text, such as a download address, to other applications.
    virtual void share(const QString& subject, const QString& text) = 0;
    /// Lets the user choose a PNG or JPEG file. `done` gets the empty text when they cancel.
    virtual void pickImage(QObject* context, PathCallback done) = 0;
};

/// Opens addresses in the browser, and shares by a new mail or else the clipboard. The shell shows its file dialog.
class DesktopSystemServices : public SystemServices {
    Q_OBJECT

public:
    bool openUrl(const QUrl& url) override;
    void share(const QString& subject, const QString& text) override;
    void pickImage(QObject* context, PathCallback done) override;

    /// The answer to `imagePickRequested`; an empty address for a cancel.
    void finishImagePick(const QUrl& file);

Q_SIGNALS:
    void imagePickRequested();
    void copiedToClipboard();

private:
    QPointer<QObject> m_pickContext;
    PathCallback m_pickDone;
};

} // namespace lumetra
