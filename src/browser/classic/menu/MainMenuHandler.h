#pragma once

#include "browser/classic/menu/PcbDrawerHandler.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/menu/MainMenuRoot.h"

namespace lumetra {

/// The root of the classic main menu's scene. Its panels are the handlers below its parent.
class MainMenuHandler : public lumetra::MainMenuRoot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::PcbDrawerHandler* drawer READ drawer CONSTANT)

public:
    explicit MainMenuHandler(QObject* parent = nullptr) : MainMenuRoot("MainMenuHandler", parent) {}

    void Start() override;
    PcbDrawerHandler* drawer() { return &m_drawer; }

private:
    void onUserLoaded() override { m_panels.load(Panel::PROJECTS); }
    bool closeTopmost() override;

    PanelLoader m_panels;
    PcbDrawerHandler m_drawer;
};

} // namespace lumetra
