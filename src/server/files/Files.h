#pragma once

#include "server/storage/Connection.h"

/// Exported files. Each is made waiting, and becomes downloadable when it gets its content.
namespace lumetra::server::Files {

struct Description {
    qint64 userId = 0;
    QString projectUuid;
    /// The file is named after it, with the time and the extension.
    QString title;
    QString extension;
    QString mimeType;
    bool isPreview = false;
};

struct Reference {
    qint64 id = 0;
    QString uuid;
};

Reference create(Connection& db, const Description& description);
void complete(Connection& db, qint64 id, const QByteArray& content);
void fail(Connection& db, qint64 id);

} // namespace lumetra::server::Files
