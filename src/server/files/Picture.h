#pragma once

#include "protocol/PcbImage.h"
#include "server/ServerSettings.h"
#include "server/storage/Connection.h"

namespace lumetra::server {

/// An uploaded PNG or JPEG, read under limits and written anew: what is stored is the server's own encoding of its
/// pixels and nothing else of the upload.
///
/// Storing gives it a new uuid, and a uuid never shows another picture: the application caches them for good.
class Picture {
public:
    /// For a request that carries one as Base64.
    static constexpr qsizetype BODY_LIMIT = qsizetype(32) * 1024 * 1024;

    /// Throws a `Refusal` for anything else, or for a picture that would cost too much to read: too many pixels, a
    /// JPEG in too many passes, or more time or memory than a picture may take.
    Picture(const QByteArray& content, const ServerSettings& settings);

    QString storeAsAvatar(Connection& db, qint64 userId) const {
        return store(db, {}, userId, PcbImage::Type::PROFILE);
    }
    QString storeInProject(Connection& db, qint64 projectId, PcbImage::Type type) const {
        return store(db, projectId, {}, type);
    }

    /// The content of a stored picture, of the row's `id`, `mime_type`, `content` and `cleaned`. One stored as it came,
    /// before pictures were written anew, is written anew now; one that cannot be is kept, and shows as missing.
    static std::optional<std::pair<QByteArray, QByteArray>> served(Connection& db, const Row& image,
                                                                   const ServerSettings& settings);

private:
    QString store(Connection& db, const QVariant& projectId, const QVariant& userId, PcbImage::Type type) const;

    QByteArray m_content;
    QByteArray m_format;
};

} // namespace lumetra::server
