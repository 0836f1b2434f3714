#pragma once

#include "editor/camera/Viewport.h"
#include "model/elements/ElementFwd.h"
#include "view/render/board/ElementRenderer.h"

#include <QObject>

#include <unordered_map>

namespace lumetra {

class MeshScene;
struct ElementChanges;

/// Keeps a `MeshScene` in step with the board and the stored design. Changes only mark what they touch; `refresh`
/// draws just that again.
class PCBObjectRenderer : public QObject {
    Q_OBJECT

public:
    PCBObjectRenderer(MeshScene& scene, ElementRenderer::Look look);

    void refresh(const Viewport& viewport);

Q_SIGNALS:
    void refreshNeeded();

private:
    /// What the picture of the bare board depends on.
    struct Backdrop {
        Viewport viewport;
        MetricCoord boardSize;
        float rasterSize = 0;

        bool operator==(const Backdrop&) const = default;
    };

    void follow(const ElementChanges& changes);
    void invalidateAll();
    void forget(const PCBElement& element);

    void renderBoard(const Viewport& viewport);
    void renderElement(const ElementPtr& element);
    void renderNets();

    MeshScene& m_scene;
    ElementRenderer::Look m_look;
    std::optional<Backdrop> m_backdrop;
    bool m_allStale = true;
    std::unordered_map<const PCBElement*, ElementPtr> m_stale;
    /// Rubber wires end on other elements, so they are all drawn again after any change.
    std::unordered_map<const PCBElement*, ElementPtr> m_netElements;
    bool m_netsStale = false;
};

} // namespace lumetra
