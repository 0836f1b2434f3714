#pragma once

#include "view/hud/layers/LayerListItem.h"

#include <QObject>

namespace lumetra {

/// The board's layers for a menu or a dialog, kept up to date with the complexity level.
class LayerSelectorListHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// `LayerListItem`s from the top side down.
    Q_PROPERTY(QVariantList layerList MEMBER m_layerList NOTIFY changed)
    Q_PROPERTY(lumetra::LayerListItem activeLayer READ activeLayer NOTIFY changed)

public:
    explicit LayerSelectorListHandler(QObject* parent = nullptr);

    static LayerListItem activeLayer();

    /// Makes it the layer to draw on, if it can be one.
    Q_INVOKABLE void OnItemClick(int layerNumber);
    Q_INVOKABLE void OnVisibilityButtonClicked(int layerNumber);

Q_SIGNALS:
    void changed();

private:
    void notifyRender();

    QVariantList m_layerList;
};

} // namespace lumetra
