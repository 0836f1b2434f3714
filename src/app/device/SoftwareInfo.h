#pragma once

#include "base/Json.h"
#include "base/Service.h"

namespace lumetra {

/// The build and its runtime, as analytics and crash reports describe them.
class SoftwareInfo : public Service<SoftwareInfo> {
public:
    /// As things stood at the start.
    const json::object& getSoftwareInfo() const { return m_jsonRepresentation; }
    static json::object createSoftwareInfo();

private:
    json::object m_jsonRepresentation = createSoftwareInfo();
};

} // namespace lumetra
