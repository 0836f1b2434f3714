/*
 * Looks a button's name up among the tools and highlights it unless it has none or makes
 * connections.
 */
#include "view/hud/BehaviourPanelSelectionHandler.h"

#include "view/hud/ToolButton.h"

namespace lumetra {

void BehaviourPanelSelectionHandler::makeSelection(const QString& button) {
    const ToolButton* tool = ToolButton::named(button);
    m_selectedButton = tool && tool->mode != EditorMode::CONNECTION ? button : QString();
    Q_EMIT changed();
}

} // namespace lumetra
