/*
 * Carries one layer's look and state to QML as a value without signals, so a change arrives as a
 * new item and not as an update of an old one.
 */
#pragma once

#include "model/layers/PCBLayer.h"

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// A layer as the layer controls show it.
struct LayerListItem {
    Q_GADGET
    QML_VALUE_TYPE(layerListItem)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    /// For an icon that lies on `color`.
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(bool active MEMBER active CONSTANT)
    Q_PROPERTY(bool isCopper MEMBER isCopper CONSTANT)
    Q_PROPERTY(bool isOutline MEMBER isOutline CONSTANT)

public:
    static LayerListItem of(PCBLayer layer);
    static QVariantList listOf(const LayerList& layers);

    // `LayerSelectorListHandler` compares whole lists of items to decide whether to send
    // `changed`. As this is defaulted, a new field takes part by itself.
    bool operator==(const LayerListItem&) const = default;

    int number = 0;
    QString name;
    QColor color;
    QColor ink;
    bool visible = false;
    bool active = false;
    bool isCopper = false;
    bool isOutline = false;
};

} // namespace lumetra
