#pragma once

#include "app/device/ScaleableGraphicalElement.h"

namespace lumetra {

/// Enlarges the login scene as a whole; the two sides lie closer together in "panel_content".
class LoginMainPanelScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal scaling MEMBER scaling)
    Q_PROPERTY(qreal distanceBetweenPanelElements MEMBER distanceBetweenPanelElements)

public:
    explicit LoginMainPanelScaler(QObject* parent = nullptr) : ScaleableGraphicalElement("MainPanelScaler", parent) {}

    qreal scaling = 1.6;
    qreal distanceBetweenPanelElements = -320;

protected:
    void upscale() override;
};

/// Enlarges the side with the picture and the product's name, inside the enlarged scene.
class LoginPanelLeftSideScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal leftSidePanelScale MEMBER leftSidePanelScale)
    Q_PROPERTY(int leftSidePanelVerticalLayoutSpacing MEMBER leftSidePanelVerticalLayoutSpacing)
    Q_PROPERTY(int leftSideTextHolderVerticalLayoutSpacing MEMBER leftSideTextHolderVerticalLayoutSpacing)

public:
    explicit LoginPanelLeftSideScaler(QObject* parent = nullptr)
        : ScaleableGraphicalElement("PanelLeftSideScaler", parent) {}

    qreal leftSidePanelScale = 1.1;
    int leftSidePanelVerticalLayoutSpacing = 0;
    int leftSideTextHolderVerticalLayoutSpacing = -24;

protected:
    void upscale() override;
};

/// Enlarges the login's fields and its links to the other areas further, inside the enlarged scene, and sets the
/// spacings of the form. It stops at the first part that it misses.
class LoginPanelRightSideScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal forgottenPwPanelScale MEMBER forgottenPwPanelScale)
    Q_PROPERTY(qreal loginDataHolderScale MEMBER loginDataHolderScale)
    Q_PROPERTY(qreal loginDataHolderPanelVerticalLayoutSpacing MEMBER loginDataHolderPanelVerticalLayoutSpacing)
    Q_PROPERTY(int rightSidePanelVerticalLayoutSpacing MEMBER rightSidePanelVerticalLayoutSpacing)
    Q_PROPERTY(int rightSideButtonPanelVerticalLayoutSpacing MEMBER rightSideButtonPanelVerticalLayoutSpacing)

public:
    explicit LoginPanelRightSideScaler(QObject* parent = nullptr)
        : ScaleableGraphicalElement("PanelRightSideScaler", parent) {}

    qreal forgottenPwPanelScale = 1.2;
    qreal loginDataHolderScale = 1.1;
    qreal loginDataHolderPanelVerticalLayoutSpacing = 0;
    int rightSidePanelVerticalLayoutSpacing = 16;
    int rightSideButtonPanelVerticalLayoutSpacing = -40;

protected:
    void upscale() override;
};

} // namespace lumetra
