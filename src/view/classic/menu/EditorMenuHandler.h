#pragma once

#include "editor/actions/ActionManager.h"
#include "editor/selection/Selector.h"
#include "view/classic/menu/DraggablePanelHandler.h"

namespace lumetra {

/// The floating menu holds the tools while nothing is selected, and the actions on the selection otherwise. A reader
/// has no actions, and keeps the tools.
class EditorMenuHandler : public lumetra::DraggablePanelHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actionsShown READ areActionsShown NOTIFY contentChanged)

public:
    explicit EditorMenuHandler(QObject* parent = nullptr) : DraggablePanelHandler(parent) {
        connect(&Selector::Instance(), &Selector::selectionChanged, this, &EditorMenuHandler::contentChanged);
    }

    static bool areActionsShown() { return Selector::Instance().isAnyItemSelected() && ActionManager::mayEdit(); }

Q_SIGNALS:
    void contentChanged();
};

} // namespace lumetra
