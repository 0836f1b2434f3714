#pragma once

#include "view/render/EditorCanvas.h"

namespace lumetra {

class PCBObjectRenderer;

/// The layout editor's view: the board, the design, and what the active tool shows over them.
class BoardView : public lumetra::EditorCanvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BoardView(QQuickItem* parent = nullptr);
    ~BoardView() override;

private:
    void refresh(const Viewport& viewport) override;
    void renderPreviews();
    void renderToolOverlays(const Viewport& viewport);

    std::unique_ptr<PCBObjectRenderer> m_design;
    bool m_previewsStale = true;
};

} // namespace lumetra
