#pragma once

#include "protocol/Macro.h"
#include "sync/net/Callbacks.h"

// The server's part library.
namespace lumetra {

namespace MacroCategoryListNetworkDataSource {

void getCategories(const QString& searchQuery, const Callbacks<std::vector<MacroCategory>>& callbacks);

} // namespace MacroCategoryListNetworkDataSource

namespace MacroListNetworkDataSource {

void getMacros(const std::vector<MacroCategory>& categories, const QString& searchQuery,
               const Callbacks<std::vector<Macro>>& callbacks);

} // namespace MacroListNetworkDataSource

namespace MacroSingleNetworkDataSource {

/// The part with its library file.
void getSingle(int macroId, const Callbacks<Macro>& callbacks);

} // namespace MacroSingleNetworkDataSource

} // namespace lumetra
