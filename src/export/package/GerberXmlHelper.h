#pragma once

#include "model/layers/ComplexityLevel.h"
#include "protocol/ProjectMeta.h"

namespace lumetra::GerberXmlHelper {

inline constexpr auto FILE_NAME = "info.xml";

/// Describes the project, and says which layers of its level the archive has.
QByteArray generateXml(const ProjectMeta& project, ComplexityLevel level, const LayerList& exportedLayers);

} // namespace lumetra::GerberXmlHelper
