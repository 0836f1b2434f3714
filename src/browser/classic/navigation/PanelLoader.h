#pragma once

#include "base/Service.h"
#include "browser/classic/navigation/IPcbPanel.h"

#include <QPointer>

#include <map>
#include <optional>
#include <vector>

namespace lumetra {

/// Shows one panel of the classic main menu at a time, and keeps a back stack. It lives as long as that scene.
/// A panel that the scene does not have takes its place on the stack like any other, but shows nothing.
class PanelLoader : public QObject, public Service<PanelLoader> {
    Q_OBJECT

public:
    /// Takes the handlers that lie anywhere below `scene`.
    void bindPanels(const QObject& scene);

    /// Hides the other panels, unless this one is current already.
    void load(Panel panel, const PanelDataObject& data = {});
    /// Hides nothing.
    void loadOver(Panel panel, const PanelDataObject& data = {});
    /// Returns to the panel below on the back stack, which is loaded with `data`.
    void close(Panel panel, const PanelDataObject& data = {});

    void hideAll(std::optional<Panel> spared = {});
    void hideOne(Panel panel);
    void clearBackStack() { m_panelStack.clear(); }

    /// Hiding a panel does not change it.
    std::optional<Panel> CurrentPanel() const { return m_currentPanel; }
    /// Null for a panel that the scene does not have.
    IPcbPanel* handlerOf(Panel panel) const;

Q_SIGNALS:
    /// After the panel's `onLoaded`.
    void panelLoaded(lumetra::Panel panel);

private:
    void makeCurrent(Panel panel, const PanelDataObject& data);
    void setShown(Panel panel, bool shown);

    std::map<Panel, QPointer<IPcbPanel>> m_handlers;
    std::vector<Panel> m_panelStack;
    std::optional<Panel> m_currentPanel;
    int m_topDepth = 0;
};

} // namespace lumetra
