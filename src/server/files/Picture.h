#pragma once

#include "protocol/PcbImage.h"
#include "server/ServerSettings.h"
#include "server/storage/Connection.h"

namespace lumetra::server {

/// An uploaded PNG or JPEG that is known to decode.
///
/// Storing gives it a new uuid, and a uuid never shows another picture: the application caches them for good.
class Picture {
public:
    /// For a request that carries one as Base64.
    static constexpr qsizetype BODY_LIMIT = qsizetype(32) * 1024 * 1024;

    /// Throws a `Refusal` for anything else, or for a picture that would take too long to decode: too many pixels, or
    /// a JPEG in too many passes.
    Picture(QByteArray content, const ServerSettings& settings);

    QString storeAsAvatar(Connection& db, qint64 userId) const {
        return store(db, {}, userId, PcbImage::Type::PROFILE);
    }
    QString storeInProject(Connection& db, qint64 projectId, PcbImage::Type type) const {
        return store(db, projectId, {}, type);
    }

private:
    QString store(Connection& db, const QVariant& projectId, const QVariant& userId, PcbImage::Type type) const;

    QByteArray m_content;
    QByteArray m_format;
};

} // namespace lumetra::server
