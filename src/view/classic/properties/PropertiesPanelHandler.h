#pragma once

#include "view/classic/properties/UnifiedPropertiesPanelHandler.h"

namespace lumetra {

/// The properties bar of the classic design. Unlike the unified panel it has a fixed width, and keeps what it showed
/// while neither the mode nor the selection calls for a kind.
class PropertiesPanelHandler : public lumetra::UnifiedPropertiesPanelHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    using UnifiedPropertiesPanelHandler::UnifiedPropertiesPanelHandler;

private:
    bool hidesWithoutKind() const override { return false; }
    qreal closedPanelWidth() const override { return 37.5; }
    qreal openPanelWidth(qreal /*rowsWidth*/) const override { return 300; }
};

} // namespace lumetra
