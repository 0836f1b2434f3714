#include "sync/net/endpoints/MacroEndpoints.h"

#include "protocol/ApiPaths.h"
#include "sync/net/ResponseConverter.h"

namespace lumetra {

using ResponseConverter::send;

void MacroCategoryListNetworkDataSource::getCategories(const QString& searchQuery,
                                                       const Callbacks<std::vector<MacroCategory>>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_MACRO_CATEGORIES).addUrlParam("searchQuery", searchQuery);
    send({"MacroCategoryListNetworkDataSource", "retrieving categories data ...", request}, callbacks);
}

void MacroListNetworkDataSource::getMacros(const std::vector<MacroCategory>& categories, const QString& searchQuery,
                                           const Callbacks<std::vector<Macro>>& callbacks) {
    auto request = RequestBuilder::get(ApiPaths::GET_MACROS).addUrlParam("searchQuery", searchQuery);
    for (const MacroCategory& category : categories)
        request.addUrlParam("categoryIds", category.id);
    send({"MacroListNetworkDataSource", "retrieving macros data ...", request}, callbacks);
}

void MacroSingleNetworkDataSource::getSingle(int macroId, const Callbacks<Macro>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_SINGLE_MACRO).addUrlParam("id", macroId);
    send({"MacroSingleNetworkDataSource", "retrieving macro data ...", request}, callbacks);
}

} // namespace lumetra
