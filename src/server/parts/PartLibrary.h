#pragma once

#include "protocol/Macro.h"
#include "server/api/Router.h"

class QFileInfo;

namespace lumetra::server {

/// The parts that the editors offer: every "<category>/*.lbr" below the given folders, read once. A file is one part,
/// and replaces the file of the same category and name in an earlier folder.
class PartLibrary {
public:
    explicit PartLibrary(const QStringList& folders);

    void addRoutes(Router& router) const;

private:
    void add(const QString& key, const QFileInfo& file);

    HttpResponse getCategories(const Call& call) const;
    HttpResponse getMacros(const Call& call) const;
    HttpResponse getSingleMacro(const Call& call) const;

    /// By category and file name. Each has one category.
    std::vector<Macro> m_parts;
};

} // namespace lumetra::server
