#pragma once

#include "view/render/board/PCBObjectRenderer.h"
#include "view/render/mesh/MeshItem.h"

#include <QImage>

#include <functional>

namespace lumetra {

/// The picture of the whole board that stands for a project, without selection, previews or controls. It is drawn out
/// of sight, so the editor and its camera stay as they are.
class BoardCover : public MeshItem {
public:
    static constexpr QSize SIZE{800, 500};

    /// Draws it in the window of `host`. The image is null when that window draws no frame. `onCaptured` is called
    /// later, and not at all if `context` or `host` has gone by then.
    static void capture(QQuickItem& host, QObject* context, std::function<void(const QImage&)> onCaptured);

    Viewport viewport() const override;

private:
    explicit BoardCover(QQuickItem& host);

    void refresh(const Viewport& viewport) override { m_design.refresh(viewport); }

    PCBObjectRenderer m_design;
};

} // namespace lumetra
