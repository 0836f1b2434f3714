/*
 * Lists the export formats and describes them, so `FormatArgument` can print their names.
 */
#pragma once

#include <boost/describe.hpp>

namespace lumetra {

enum class RequestedExportType { PNG, JPG, PDF, SVG };
BOOST_DESCRIBE_ENUM(RequestedExportType, PNG, JPG, PDF, SVG)

} // namespace lumetra
