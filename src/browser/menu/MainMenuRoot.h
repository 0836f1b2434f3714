#pragma once

#include "app/BaseBehaviour.h"
#include "app/window/DoubleBackPress.h"

namespace lumetra {

/// Base of the main menu's root in every design. It makes sure that somebody is signed in, and answers the back key.
class MainMenuRoot : public lumetra::BaseBehaviourWithNetworkListener {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Start() override;

protected:
    MainMenuRoot(const QString& name, QObject* parent);

private:
    virtual void onUserLoaded() = 0;
    /// False when nothing is open that the back key closes; pressing it twice then quits.
    virtual bool closeTopmost() = 0;

    void HandleUserAcquisition();
    void onBackPressed();

    DoubleBackPress m_backPress;
};

} // namespace lumetra
