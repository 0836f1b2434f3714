/*
 * Fills the two hooks of the common root with the content frame: a loaded user initializes it, and
 * the back key closes its project settings page.
 */
#pragma once

#include "browser/menu/ContentFrameHandler.h"
#include "browser/menu/MainMenuRoot.h"

namespace lumetra {

/// The root of the main menu's scene in the current design.
class MainMenu : public lumetra::MainMenuRoot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::ContentFrameHandler* frame READ frame CONSTANT)

public:
    explicit MainMenu(QObject* parent = nullptr) : MainMenuRoot("MainMenu", parent) {}

    ContentFrameHandler* frame() { return &m_frame; }

private:
    void onUserLoaded() override { m_frame.InitializeContentFrameHandler(); }
    bool closeTopmost() override {
        // On every other page the answer is false, which hands the press to the root's quitting.
        if (m_frame.page() != ContentFrameHandler::Page::ProjectSettings)
            return false;
        m_frame.CloseProjectSettings();
        return true;
    }

    ContentFrameHandler m_frame;
};

} // namespace lumetra
