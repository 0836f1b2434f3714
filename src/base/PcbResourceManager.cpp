#include "base/PcbResourceManager.h"

#include "base/PcbLog.h"

#include <QFile>

#include <pugixml.hpp>

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PcbResourceManager";

bool loadXmlResourceFile(const QString& path, pugi::xml_document& document) {
    QFile file(path + ".xml");
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    return document.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default | pugi::parse_ws_pcdata);
}

QString innerText(pugi::xml_node node) {
    QString text = QString::fromUtf8(node.value());
    for (const pugi::xml_node child : node.children())
        text += innerText(child);
    return text;
}

std::vector<pugi::xml_node> childElements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

} // namespace

PcbResourceManager::PcbResourceManager(const LocaleInfo& localeInfo, QString folder)
    : m_localeInfo(localeInfo), m_folder(std::move(folder)) {
    loadResources();
}

void PcbResourceManager::loadResources() {
    parseAndProcessStringsXml("strings-" + m_localeInfo.getLang());
    parseAndProcessStringsXml("strings");
}

void PcbResourceManager::parseAndProcessStringsXml(const QString& name) {
    pugi::xml_document document;
    if (!loadXmlResourceFile(m_folder + '/' + name, document)) {
        PcbLog::d(LOGTAG, "parseAndProcessStringsXml: xmlDocument is null. exiting...");
        return;
    }

    if (const pugi::xml_node section = document.select_node("//resources/strings").node(); !section) {
        PcbLog::d(LOGTAG, "parseAndProcessStringsXml: node is null.");
    } else {
        const auto strings = childElements(section);
        for (const pugi::xml_node entry : strings) {
            if (const QString key = getStringKeyName(entry.name()); !m_stringMap.contains(key)) {
                const QString text = innerText(entry);
                m_stringMap.insert(key, text);
                PcbLog::d(LOGTAG, "processSingleNode: added [{0}] [{1}]", key, text);
            }
        }
        PcbLog::d(LOGTAG, "parseAndProcessStringsXml: [SINGLE]child nodes processed: {0}", strings.size());
    }

    if (const pugi::xml_node section = document.select_node("//resources/arrays").node(); !section) {
        PcbLog::d(LOGTAG, "parseAndProcessStringsXml: nodeArrays is null.");
    } else {
        const auto arrays = childElements(section);
        for (const pugi::xml_node array : arrays) {
            if (const QString key = getArrayKeyName(array.name()); !m_arrayMap.contains(key)) {
                QStringList& entries = m_arrayMap[key];
                for (const pugi::xml_node entry : childElements(array))
                    entries << innerText(entry);
            }
        }
        PcbLog::d(LOGTAG, "parseAndProcessStringsXml: [ARRAYS]child nodes processed: {0}", arrays.size());
    }
}

QString PcbResourceManager::getStringResource(const QString& id, std::span<const FormatArgument> args) const {
    return formatTextWith(getStringResource(id), args);
}

QString PcbResourceManager::getById(const QString& mapid) const {
    const auto entry = m_stringMap.find(mapid);
    if (entry == m_stringMap.end()) {
        PcbLog::w(LOGTAG, "missing string resource: {0}", mapid);
        return {};
    }
    return handleExternalLinking(QString(*entry).replace("\\n", "\n"));
}

/// "{{external:legal;key:terms}}" stands for the element "terms" of the file "legal". A link that is malformed or
/// names no element gives no text; one whose file cannot be told or read stays as it is.
QString PcbResourceManager::handleExternalLinking(const QString& value) const {
    if (!value.startsWith("{{") || !value.endsWith("}}"))
        return value;

    const QStringList parts = value.sliced(2, value.size() - 4).split(';');
    if (parts.size() != 2)
        return {};
    QHash<QString, QString> link;
    for (const QString& part : parts) {
        const QStringList pair = part.split(':');
        if (pair.size() != 2)
            return {};
        link.insert(pair[0], pair[1]);
    }

    pugi::xml_document document;
    if (link.size() != 2 || !loadXmlResourceFile(m_folder + '/' + link.value("external"), document))
        return value;
    for (const pugi::xml_node entry : childElements(document.select_node("//resources").node())) {
        if (entry.name() == link.value("key"))
            return innerText(entry);
    }
    return {};
}

} // namespace lumetra
