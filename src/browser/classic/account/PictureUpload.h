#pragma once

#include <QString>

#include <functional>

class QObject;

namespace lumetra {

/// Lets the user pick a picture and scales it down, behind a progress dialog that stays until the upload is answered.
struct PictureUpload {
    /// The longer side, in pixels.
    int maxSide;
    int jpegQuality;
    /// Gets the JPEG as Base64, and calls `finished` when the server has answered.
    std::function<void(const QString& base64, const std::function<void()>& finished)> send;

    /// A file that is no picture ends in a toast. Nothing more happens once `context` has gone.
    void start(QObject* context) const;
    /// The same for a file that is read already.
    void resizeImageAndUpload(QObject* context, const QByteArray& bytes) const;
};

} // namespace lumetra
