#pragma once

#include "protocol/Macro.h"
#include "server/api/Router.h"

class QFileInfo;

namespace lumetra::server {

/// The parts that the editors offer: every "<category>/*.lbr" below the given folders, read once. A file is one part,
/// and replaces the file of the same category and name in an earlier folder. A ".png" of the same name beside
/// it is its preview.
class PartLibrary {
public:
    PartLibrary(const QStringList& folders, QString publicUrl);

    void addRoutes(Router& router) const;

private:
    void add(const QString& key, const QFileInfo& file);
    /// The preview's address, or nothing when the file is not there.
    QString addPreview(const QString& path);

    HttpResponse getCategories(const Call& call) const;
    HttpResponse getMacros(const Call& call) const;
    HttpResponse getSingleMacro(const Call& call) const;
    HttpResponse getPreview(const Call& call) const;

    QString m_publicUrl;
    /// By category and file name. Each has one category.
    std::vector<Macro> m_parts;
    /// By their fingerprint, so that a changed picture has a new address and clients can keep them for ever.
    QHash<QString, QByteArray> m_previews;
};

} // namespace lumetra::server
