#pragma once

#include "app/BaseBehaviour.h"
#include "app/window/DoubleBackPress.h"
#include "browser/menu/ContentFrameHandler.h"

namespace lumetra {

/// The root of the main menu's scene. It makes sure that somebody is signed in, and answers the back key.
class MainMenu : public BaseBehaviourWithNetworkListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::ContentFrameHandler* frame READ frame CONSTANT)

public:
    explicit MainMenu(QObject* parent = nullptr);

    void Start() override;
    ContentFrameHandler* frame() { return &m_frame; }

private:
    void HandleUserAcquisition();
    void onBackPressed();

    ContentFrameHandler m_frame;
    DoubleBackPress m_backPress;
};

} // namespace lumetra
