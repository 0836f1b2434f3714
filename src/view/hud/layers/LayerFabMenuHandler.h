#pragma once

#include "view/hud/layers/LayerSelectorListHandler.h"

namespace lumetra {

/// The floating layer button, whose menu offers the main layers and the two layer dialogs. `LayerFab` shows it.
class LayerFabMenuHandler : public lumetra::LayerSelectorListHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOpen MEMBER m_isOpen NOTIFY openChanged)
    /// The `LayerListItem`s of the menu, from the top side down.
    Q_PROPERTY(QVariantList availableLayers READ availableLayers NOTIFY changed)

public:
    using LayerSelectorListHandler::LayerSelectorListHandler;

    static QVariantList availableLayers();

    Q_INVOKABLE void toggleFABMenu();
    Q_INVOKABLE void closeMenu() { setOpen(false); }
    Q_INVOKABLE void onActiveLayerSelected(int layerNumber);
    Q_INVOKABLE void openLayerSelectorPanel();
    Q_INVOKABLE void openLayerManagerPanel();

Q_SIGNALS:
    void openChanged();

private:
    void setOpen(bool open);

    bool m_isOpen = false;
};

} // namespace lumetra
