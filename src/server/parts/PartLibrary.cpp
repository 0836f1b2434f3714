/*
 * Reads the part files of all folders into memory once and answers the editors' requests from
 * there. The constructor collects the files in a sorted map and gives each to add(), which parses
 * the XML, stores the picture through addPreview() and appends a Macro. The routes then filter
 * m_parts or look up a picture by the name in its address. They change nothing after construction,
 * and getCategories() relies on the sorted order.
 */
#include "server/parts/PartLibrary.h"

#include "base/PcbLog.h"

#include <QDir>
#include <QRegularExpression>

#include <pugixml.hpp>

namespace lumetra::server {

namespace {

constexpr auto LOGTAG = "PartLibrary";
/// Clients learn it from the parts, so it is none of the `ApiPaths`.
constexpr auto PREVIEW_PATH = "macro_handling/getPreview";

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Made from the name, so that it is the same in every process and after other parts were added.
int idOf(const QString& name) {
    // Eight hex digits fill 32 bits, and the shift drops one so that the result fits a positive
    // int: "ffffffff" becomes 2147483647.
    return Secrets::fingerprint(name.toUtf8()).left(8).toUInt(nullptr, 16) >> 1;
}

/// The first of these paths that leads to some text, without the markup that descriptions have.
QString firstText(const pugi::xml_document& library, std::initializer_list<const char*> paths) {
    static const QRegularExpression markup("<[^>]*>");
    for (const char* path : paths) {
        const QString text = QString::fromStdString(pugi::xpath_query(path).evaluate_string(library));
        // Markup becomes a space rather than nothing, so that "Timer<br>8 pins" reads "Timer 8
        // pins" and not "Timer8 pins". Text that is all markup comes out empty, and the next path
        // is tried.
        if (QString plain = QString(text).replace(markup, " ").simplified(); !plain.isEmpty())
            return plain;
    }
    return {};
}

// An empty or blank query matches every part, since every text contains the empty string.
bool matches(const Macro& part, const QString& query) {
    return std::ranges::any_of(
        std::array{part.macroName, part.macroPackage, part.description, part.manufacturer},
        [&](const QString& text) { return text.contains(query.trimmed(), Qt::CaseInsensitive); });
}

} // namespace

PartLibrary::PartLibrary(const QStringList& folders, QString publicUrl) : m_publicUrl(std::move(publicUrl)) {
    // The key is "category/file", so a later folder overwrites an equal key from an earlier one.
    // The map hands out its keys sorted, which puts the parts of one category next to each other.
    QMap<QString, QFileInfo> files;
    for (const QString& folder : folders) {
        for (const QFileInfo& category : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QFileInfo& file : QDir(category.filePath()).entryInfoList({"*.lbr"}, QDir::Files))
                files[category.fileName() + '/' + file.fileName()] = file;
        }
    }
    for (const auto& [key, file] : files.asKeyValueRange())
        add(key, file);
}

void PartLibrary::add(const QString& key, const QFileInfo& file) {
    const QByteArray xml = contentOf(file.filePath());
    pugi::xml_document library;
    // A file that does not parse or has no package costs a log line and not the start of the
    // server; the other files are still read.
    if (!library.load_buffer(xml.constData(), size_t(xml.size())) || !library.select_node("//library//package")) {
        PcbLog::w(LOGTAG, "{0} is left out: it is not a part library with a package", file.filePath());
        return;
    }

    const QString category = key.section('/', 0, 0);
    const QString name = firstText(library, {"//deviceset/@name"});
    // Without a device set name, the file name stands in: "NE555.lbr" gives "NE555".
    Macro part{.macroName = name.isEmpty() ? file.completeBaseName() : name,
               .macroPackage = firstText(library, {"//package/@name"}),
               .imageUrl = addPreview(file.dir().filePath(file.completeBaseName() + ".png")),
               .xml = QString::fromUtf8(xml),
               .isSwitched = true,
               .id = idOf(key),
               .active = true,
               .description =
                   firstText(library, {"//deviceset/description", "//package/description", "//library/description"}),
               .manufacturer = firstText(library, {"//attribute[@name='MANUFACTURER' or @name='MF']/@value"}),
               .categories = {{.id = idOf(category), .name = category, .defaultCategory = true}}};
    if (file.lastModified().isValid()) {
        part.setCreated(file.lastModified());
        part.setLastModified(file.lastModified());
    }
    m_parts.push_back(std::move(part));
}

QString PartLibrary::addPreview(const QString& path) {
    const QByteArray picture = contentOf(path);
    // A missing, unreadable or empty picture is not stored and leaves the part with an empty image
    // address.
    if (picture.isEmpty())
        return {};
    // Equal pictures get the same name, so parts that share one also share its entry and address.
    const QString name = Secrets::fingerprint(picture).left(16);
    m_previews[name] = picture;
    return m_publicUrl + '/' + PREVIEW_PATH + "?name=" + name;
}

// The handlers keep a pointer to this library, so it must stay in place for as long as the router
// may call them.
void PartLibrary::addRoutes(Router& router) const {
    router.get(ApiPaths::GET_MACRO_CATEGORIES, [this](Call& call) { return getCategories(call); });
    router.get(ApiPaths::GET_MACROS, [this](Call& call) { return getMacros(call); }, {.lane = Lane::Bulk});
    router.get(ApiPaths::GET_SINGLE_MACRO, [this](Call& call) { return getSingleMacro(call); });
    router.get(PREVIEW_PATH, [this](Call& call) { return getPreview(call); }, {.isPlain = true});
}

/// Those with parts that match, and how many.
HttpResponse PartLibrary::getCategories(const Call& call) const {
    const QString query = call.text("searchQuery");
    std::vector<MacroCategory> categories;
    for (const Macro& part : m_parts) {
        if (!matches(part, query))
            continue;
        // Comparing with the last entry is enough because the parts of a category are adjacent.
        // With matching parts in A, A and B, the second A finds its entry and adds to its count,
        // and B opens a new one.
        if (categories.empty() || categories.back().id != part.categories.front().id)
            categories.push_back(part.categories.front());
        ++categories.back().membersCount;
    }
    return reply(toJson(categories));
}

/// Naming no category means all.
HttpResponse PartLibrary::getMacros(const Call& call) const {
    const QString query = call.text("searchQuery");
    const QByteArrayList categoryIds = call.all("categoryIds");
    std::vector<Macro> parts;
    for (const Macro& part : m_parts) {
        const bool isWanted =
            categoryIds.isEmpty() || categoryIds.contains(QByteArray::number(part.categories.front().id));
        // The XML is cleared in the copy that goes into the list, while m_parts keeps it. A client
        // gets the XML of a part from getSingleMacro().
        if (isWanted && matches(part, query))
            parts.emplace_back(part).xml.clear();
    }
    return reply(toJson(parts));
}

HttpResponse PartLibrary::getSingleMacro(const Call& call) const {
    const auto part = std::ranges::find(m_parts, call.integer("id"), &Macro::id);
    if (part == m_parts.end())
        throw Refusal(Errors::PCB_COMPONENT_NOT_FOUND);
    return reply(toJson(*part));
}

HttpResponse PartLibrary::getPreview(const Call& call) const {
    const QByteArray picture = m_previews.value(call.text("name"));
    // addPreview() stores no empty picture, so an empty value here means that the name is unknown.
    return picture.isEmpty() ? HttpResponse::text("No such preview", 404) : HttpResponse{200, "image/png", picture};
}

} // namespace lumetra::server
