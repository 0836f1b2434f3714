#pragma once

#include "model/elements/ElementFwd.h"
#include "view/render/EditorCanvas.h"

namespace lumetra {

struct ElementChanges;

/// The schematic editor's view. Before a frame it draws anew just the elements that the store reported, and the parts
/// whose numbers those have changed.
class SheetView : public lumetra::EditorCanvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SheetView(QQuickItem* parent = nullptr);

    /// As in "R2"; empty for what has no symbol. Up to date with the last frame.
    QString titleOf(const PCBElement& element) const;

private:
    struct Title {
        /// What the number was worked out for.
        std::optional<QString> name;
        QString text;
    };

    void refresh(const Viewport& viewport) override;
    void follow(const ElementChanges& changes);
    void markStale(const ElementPtr& element);
    void renumber();
    void renderStaleElements();
    void renderOverlays(const Viewport& viewport);
    void renderGrid(const Viewport& viewport);

    std::unordered_map<const PCBElement*, Title> m_titles;
    std::map<const PCBElement*, ElementPtr> m_stale;
    bool m_numbersStale = false;
    bool m_overlaysStale = true;
    /// The grid reaches well beyond the view, so that panning seldom needs a new one.
    ContainerRectangle m_gridArea;
    float m_gridStep = 0;
};

} // namespace lumetra
