#pragma once

#include "model/geometry/MetricCoord.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// Where the toolbar of the selection floats: over the point that the selection tool names or, for a selection made by
/// key, over its centre.
class ContextToolbar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    /// In the view's coordinates.
    Q_PROPERTY(QPointF focusPoint READ focusPoint NOTIFY changed)
    /// From there to the middle of the toolbar; less as the camera zooms out and elements shrink.
    Q_PROPERTY(qreal offsetFromTarget READ offsetFromTarget NOTIFY changed)

public:
    explicit ContextToolbar(QObject* parent = nullptr);

    bool isShown() const { return m_focusWorldPosition.has_value(); }
    QPointF focusPoint() const;
    static qreal offsetFromTarget();

Q_SIGNALS:
    void changed();

private:
    void refresh();

    std::optional<MetricCoord> m_focusWorldPosition;
};

} // namespace lumetra
