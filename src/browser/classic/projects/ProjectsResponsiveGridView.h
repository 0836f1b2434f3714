#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace lumetra {

/// Places as many tiles of a fixed width in a row as fit the view, with equal gaps round them.
class ProjectsResponsiveGridView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal viewportWidth MEMBER m_viewportWidth NOTIFY changed)
    Q_PROPERTY(qreal tileWidth MEMBER m_tileWidth NOTIFY changed)
    Q_PROPERTY(int itemCountPerRow READ itemCountPerRow NOTIFY changed)
    /// From the view's left edge to the first tile, and from each tile to the next.
    Q_PROPERTY(qreal firstX READ firstX NOTIFY changed)
    Q_PROPERTY(qreal step READ step NOTIFY changed)

public:
    int itemCountPerRow() const { return std::max(1, int(usableWidth() / cellWidth())); }
    qreal firstX() const { return MARGIN + gap(); }
    qreal step() const { return cellWidth() + gap(); }

Q_SIGNALS:
    void changed();

private:
    static constexpr qreal MARGIN = 20;
    static constexpr qreal TILE_SPACING = 10;

    qreal usableWidth() const { return m_viewportWidth - 2 * MARGIN; }
    qreal cellWidth() const { return m_tileWidth + TILE_SPACING; }
    qreal gap() const {
        return std::max(0.0, (usableWidth() - cellWidth() * itemCountPerRow()) / (itemCountPerRow() + 1));
    }

    qreal m_viewportWidth = 0;
    qreal m_tileWidth = 300;
};

} // namespace lumetra
