#pragma once

#include "base/LocaleInfo.h"
#include "base/Service.h"
#include "base/TextFormat.h"

#include <QHash>
#include <QStringList>

namespace lumetra {

/// The texts that the user sees, from "strings-<language>.xml" and, for what that lacks, "strings.xml".
class PcbResourceManager : public Service<PcbResourceManager> {
public:
    explicit PcbResourceManager(const LocaleInfo& localeInfo = LocaleInfo(), QString folder = ":/strings");

    /// An unknown id gives the empty text (and a warning in the log).
    QString getStringResource(const QString& id) const { return getById(getStringKeyName(id)); }
    /// The text as a `formatText` format.
    QString getStringResource(const QString& id, std::span<const FormatArgument> args) const;
    QStringList getArrayResource(const QString& id) const { return getArrayById(getArrayKeyName(id)); }

    static QString getStringKeyName(const QString& key) { return "strings/" + key; }
    static QString getArrayKeyName(const QString& key) { return "arrays/" + key; }
    QString getById(const QString& mapid) const;
    QStringList getArrayById(const QString& mapid) const { return m_arrayMap.value(mapid); }

    /// Reads the files; ids that are known already keep their text.
    void loadResources();

private:
    void parseAndProcessStringsXml(const QString& name);
    QString handleExternalLinking(const QString& value) const;

    LocaleInfo m_localeInfo;
    QString m_folder;
    QHash<QString, QString> m_stringMap;
    QHash<QString, QStringList> m_arrayMap;
};

/// The text of a string resource, with its placeholders filled. Write the id as a literal in this very call: a test
/// finds the ids that way and checks that the resources have them.
template <typename... Args>
QString uiText(const char* id, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return PcbResourceManager::Instance().getStringResource(id);
    } else {
        const std::array arguments{FormatArgument(args)...};
        return PcbResourceManager::Instance().getStringResource(id, arguments);
    }
}

} // namespace lumetra
