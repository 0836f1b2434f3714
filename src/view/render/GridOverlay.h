#pragma once

#include "view/render/mesh/MeshItem.h"

namespace lumetra {

/// A board background with a main and a sub grid, of a size and in colours of its own. It follows the editor's camera,
/// so give it the place and size of the editor's view.
class GridOverlay : public lumetra::MeshItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showMain MEMBER m_showMain NOTIFY gridChanged)
    Q_PROPERTY(bool showSub MEMBER m_showSub NOTIFY gridChanged)
    Q_PROPERTY(float boardSizeX MEMBER m_boardSizeX NOTIFY gridChanged)
    Q_PROPERTY(float boardSizeY MEMBER m_boardSizeY NOTIFY gridChanged)
    /// The step of the main grid; the sub grid has half of it.
    Q_PROPERTY(float rasterSize MEMBER m_rasterSize NOTIFY gridChanged)
    /// Moves the lines, not the background.
    Q_PROPERTY(float startX MEMBER m_startX NOTIFY gridChanged)
    Q_PROPERTY(float startY MEMBER m_startY NOTIFY gridChanged)
    Q_PROPERTY(QColor mainColor MEMBER m_mainColor NOTIFY gridChanged)
    Q_PROPERTY(QColor subColor MEMBER m_subColor NOTIFY gridChanged)
    Q_PROPERTY(QColor boardColor MEMBER m_boardColor NOTIFY gridChanged)

public:
    explicit GridOverlay(QQuickItem* parent = nullptr);

    Viewport viewport() const override;

Q_SIGNALS:
    void gridChanged();

private:
    void refresh(const Viewport& viewport) override;

    bool m_showMain = true;
    bool m_showSub = false;
    float m_boardSizeX = 80;
    float m_boardSizeY = 50;
    float m_rasterSize = 1.27f;
    float m_startX = 0;
    float m_startY = 0;
    QColor m_mainColor{0, 255, 0};
    QColor m_subColor{0, 128, 0};
    QColor m_boardColor = Qt::black;
};

} // namespace lumetra
