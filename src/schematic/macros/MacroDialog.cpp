/*
 * Lists the parts of two sources, the server's library and the search service, and places the one
 * that is used. `startLoading` and `finishLoading` fill a source, and `RefreshList` derives the
 * visible list from the source that is shown. `use` then fetches the library file, and
 * `AddMacroToProjectAsSchematicElement` builds the part and closes the dialog. Each request is
 * tied to a context object owned here, and replacing or resetting that object drops a reply that
 * is still to come.
 */
#include "schematic/macros/MacroDialog.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/macros/MacroHandlingRepository.h"
#include "schematic/macros/SchematicElementBuilder.h"
#include "schematic/macros/SnapedaRepository.h"
#include "sync/net/ClientErrors.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "MacroDialog";
constexpr int NO_ITEM = -1;

// A search result brings no library text; `download` adds it later. `isSwitched` reaches
// `MacroLayerHelper` by way of the builder and puts the file's front layers on the top of the
// board.
Macro asMacro(const SpdObject& part) {
    return {.macroName = part.part_number,
            .macroPackage = part.package.name,
            .imageUrl = part.models.package_medium.url,
            .isSwitched = true,
            .description = part.short_description,
            .manufacturer = part.manufacturer};
}

QString serviceError(int code) {
    return code == SnapedaRepository::SUCCESS ? QString() : uiText("macro_service_failed", code);
}

} // namespace

MacroDialog::MacroDialog() : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/Schematic/MacroDialogView.qml")) {
    title = uiText("macro_dialog_title");
    icon = "part";
    // Typing narrows the library's list at once, but leaves the service's results alone until
    // `searchService` is called.
    connect(&m_searchInputField, &PcbInputField::textChanged, this, [this] {
        if (!showsService())
            RefreshList();
    });
    FetchMacrosFromServer();
}

bool MacroDialog::isServiceAvailable() {
    return !Configuration::Instance().partsServiceUrl.isEmpty();
}

QStringList MacroDialog::categoryNames() const {
    QStringList names;
    std::ranges::transform(m_categories, std::back_inserter(names), &MacroCategory::name);
    return names;
}

QVariantList MacroDialog::items() const {
    QVariantList items;
    for (const Macro& macro : m_macroSearchList) {
        items.append(QVariantMap{{"name", macro.macroName},
                                 {"packageName", macro.macroPackage},
                                 {"description", macro.description},
                                 {"imageUrl", macro.imageUrl}});
    }
    return items;
}

void MacroDialog::FetchMacrosFromServer() {
    // `startLoading` runs while this is being put together, so the list is already empty and
    // marked as loading before the first request goes out.
    const Callbacks<std::vector<Macro>> loaded{
        startLoading(m_library), [this](std::vector<Macro> macros) { finishLoading(m_library, std::move(macros)); },
        [this](qint64 code, const QString& text) { finishLoading(m_library, {}, ClientErrors::describe(code, text)); }};
    // The macros are requested second, because that request takes the categories. `loaded` is
    // captured by value, as the reply comes after this function has returned.
    const auto loadMacros = [this, loaded](std::vector<MacroCategory> categories) {
        m_categories = std::move(categories);
        Q_EMIT categoriesChanged();
        MacroHandlingRepository::getMacros(m_categories, {}, loaded);
    };
    MacroHandlingRepository::getCategories({}, loaded.after<std::vector<MacroCategory>>(loadMacros));
}

void MacroDialog::searchService() {
    const QString query = m_searchInputField.text().trimmed();
    if (!showsService() || query.isEmpty())
        return;
    SnapedaRepository::search(startLoading(m_service), query, [this](const std::vector<SpdObject>& parts, int code) {
        std::vector<Macro> macros;
        std::ranges::transform(parts, std::back_inserter(macros), asMacro);
        finishLoading(m_service, std::move(macros), serviceError(code));
    });
}

QObject* MacroDialog::startLoading(Source& source) {
    // Assigning a fresh `Source` destroys the old context, and with it the pending reply, and
    // clears the old parts and error.
    source = {.request = std::make_unique<QObject>(), .isLoading = true};
    RefreshList();
    return source.request.get();
}

void MacroDialog::finishLoading(Source& source, std::vector<Macro> macros, const QString& error) {
    source.macros = std::move(macros);
    // The request object stays in place when loading ends, since `isUntouched` tells from it
    // whether the source was ever asked.
    source.isLoading = false;
    source.error = error;
    // Results for the hidden tab are only stored; `show` lists them when the user goes there.
    if (m_shown == &source)
        RefreshList();
}

void MacroDialog::show(const Source& source) {
    m_shown = &source;
    RefreshList();
}

void MacroDialog::toggleCategory(const QString& name) {
    // `removeOne` returns false if the name was not selected, which makes this a toggle.
    if (!m_selectedCategories.removeOne(name))
        m_selectedCategories.append(name);
    RefreshList();
}

bool MacroDialog::matches(const Macro& macro) const {
    const QString& keyword = m_searchInputField.text();
    const auto isSelected = [this](const MacroCategory& category) {
        return m_selectedCategories.contains(category.name);
    };
    // The keyword must be in the name or the package, and one of the selected categories is
    // enough. An empty keyword is contained in any text, so it excludes nothing.
    return (macro.macroName.contains(keyword, Qt::CaseInsensitive) ||
            macro.macroPackage.contains(keyword, Qt::CaseInsensitive)) &&
           (m_selectedCategories.isEmpty() || std::ranges::any_of(macro.categories, isSelected));
}

void MacroDialog::RefreshList() {
    // Whoever looks for something else no longer wants the part that is on its way.
    m_useRequest.reset();
    // The index refers to the list that is about to be rebuilt, so it has to go first. An error
    // from the last use goes with it.
    setUse(NO_ITEM);

    m_macroSearchList.clear();
    // The service has already applied the query, so its results are listed as they came.
    std::ranges::copy_if(m_shown->macros, std::back_inserter(m_macroSearchList),
                         [this](const Macro& macro) { return showsService() || matches(macro); });
    Q_EMIT listChanged();
}

void MacroDialog::use(int item) {
    if (item < 0 || item >= std::ssize(m_macroSearchList))
        return;
    // Replaces the context of an earlier use: when a second item is used while the first is on its
    // way, only the second can arrive.
    m_useRequest = std::make_unique<QObject>();
    // Comes before the request, so that an error reported at once is not overwritten.
    setUse(item);
    if (showsService())
        download(m_macroSearchList[size_t(item)]);
    else
        getFullMacro(m_macroSearchList[size_t(item)]);
}

void MacroDialog::getFullMacro(const Macro& macro) {
    const auto onRetrieved = [this](const Macro& full) {
        PcbLog::d(LOGTAG, "Macro retrieved successfully :) {0}", full.macroName);
        AddMacroToProjectAsSchematicElement(full);
    };
    const auto onError = [this](qint64 code, const QString& text) {
        setUse(NO_ITEM, ClientErrors::describe(code, text));
    };
    MacroHandlingRepository::getSingleMacro(macro.id, {m_useRequest.get(), onRetrieved, onError});
}

void MacroDialog::download(const Macro& macro) {
    // Captures the macro by value, because the parameter refers to an entry of
    // `m_macroSearchList`, which may be rebuilt before the reply comes.
    const auto onResult = [this, macro](const QString& library, int code) {
        if (code != SnapedaRepository::SUCCESS)
            return setUse(NO_ITEM, serviceError(code));
        Macro full = macro;
        full.xml = library;
        AddMacroToProjectAsSchematicElement(full);
    };
    SnapedaRepository::downloadOne(m_useRequest.get(), macro.macroName, macro.manufacturer, onResult);
}

void MacroDialog::AddMacroToProjectAsSchematicElement(const Macro& macro) {
    // A reply that comes after the dialog was closed must not place a part.
    if (!isOpen())
        return;
    try {
        // `build` throws before `placePart` is reached, so an unreadable file leaves the editor as
        // it was, and the dialog stays open with the reason.
        SchematicEditorInputHandler::Instance().placePart(SchematicElementBuilder(macro).build());
        OnAffirmativeButtonClicked();
    } catch (const LibraryError& error) {
        setUse(NO_ITEM, uiText("macro_unreadable", macro.macroName, QString(error.what())));
    }
}

void MacroDialog::setUse(int item, const QString& error) {
    m_itemInUse = item;
    m_useError = error;
    Q_EMIT useChanged();
}

} // namespace lumetra
