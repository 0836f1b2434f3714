/*
 * Starts the classic menu on its loading panel and answers a request to go back, first with the
 * drawer and then with the current panel.
 */
#include "browser/classic/menu/MainMenuHandler.h"

namespace lumetra {

void MainMenuHandler::Start() {
    // The panels are bound before the first one is loaded.
    m_panels.bindPanels(*parent());
    m_panels.load(Panel::LOADING_DATA);
    MainMenuRoot::Start();
}

bool MainMenuHandler::closeTopmost() {
    if (m_drawer.isOpen()) {
        m_drawer.setOpen(false);
        return true;
    }
    // With no current panel the loading panel is asked; without a handler the answer is false.
    IPcbPanel* current = m_panels.handlerOf(m_panels.CurrentPanel().value_or(Panel::LOADING_DATA));
    return current && current->onBackPressed();
}

} // namespace lumetra
