#pragma once

#include "sync/net/endpoints/MacroEndpoints.h"

/// The part library of the application's server.
namespace lumetra::MacroHandlingRepository {

using MacroCategoryListNetworkDataSource::getCategories;
using MacroListNetworkDataSource::getMacros;
inline constexpr auto getSingleMacro = MacroSingleNetworkDataSource::getSingle;

} // namespace lumetra::MacroHandlingRepository
