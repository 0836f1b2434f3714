#pragma once

#include <QImage>

#include <functional>

class QObject;

/// Fetches images, and keeps each one that decodes in a file of the data folder, for good.
namespace lumetra::ImageDownloader {

struct Result {
    /// Null when there is none.
    QImage image;
    /// No proper reply came. Without this, a null image means that the reply was empty or no image.
    bool failed = false;
};

using Completion = std::function<void(const Result&)>;

/// Calls `completion` later, unless `context` has gone. Without caching it downloads anew and refreshes the file.
void getWWW(QObject* context, bool cachingEnabled, const QString& url, Completion completion);

QString cachePath(const QString& url);

} // namespace lumetra::ImageDownloader
