/*
 * Ties one fixed layer to a tick that the view writes through the checked property. The signal
 * reaches the dialog, which later reads the tick back through isChecked.
 */
#pragma once

#include "model/layers/PCBLayer.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// One row of an export dialog's list of layers. It starts ticked.
class LayerCheckbox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its dialog makes it")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(bool checked MEMBER m_checked NOTIFY checkedChanged)

public:
    LayerCheckbox(PCBLayer layer, QObject* parent) : QObject(parent), m_layer(layer) {}

    PCBLayer CorrespondingLayer() const { return m_layer; }
    bool isChecked() const { return m_checked; }
    QString text() const { return m_layer.description(); }
    QColor color() const { return QColor::fromRgbF(m_layer.color().r, m_layer.color().g, m_layer.color().b); }

Q_SIGNALS:
    // Emitted by the property's generated setter, and only when the value differs, so writing the
    // same tick again starts no new preview.
    void checkedChanged();

private:
    PCBLayer m_layer;
    bool m_checked = true;
};

} // namespace lumetra
