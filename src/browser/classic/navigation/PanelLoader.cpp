/*
 * Switches panels with a map of handlers, a back stack and the current panel. Loading pushes a
 * panel and makes it current, and closing pops the stack and does the same for the entry below, if
 * there is one. The handlers must be bound first, because a panel without one changes only the
 * stack and the current panel.
 */
#include "browser/classic/navigation/PanelLoader.h"

#include "base/PcbLog.h"

#include <array>

namespace lumetra {

namespace {
constexpr auto LOGTAG = "PanelLoader";
} // namespace

QString panelName(Panel panel) {
    static constexpr std::array NAMES{"project_panel",
                                      "project_detail_panel",
                                      "project_gallery_panel",
                                      "exports_panel",
                                      "account_panel",
                                      "about_panel",
                                      "loading_data_panel",
                                      "project_collab_management_panel",
                                      "delete_confirmation_panel",
                                      "project_info_panel",
                                      "project_meta_input_panel"};
    // The names stand in the order of the enumerators: EXPORTS is 3 and gives exports_panel.
    return NAMES.at(size_t(panel));
}

void PanelLoader::bindPanels(const QObject& scene) {
    m_handlers.clear();
    // The key is read once, so a handler must know its panel by now; of two for one panel the
    // first is kept.
    for (IPcbPanel* handler : scene.findChildren<IPcbPanel*>())
        m_handlers.emplace(handler->panel(), handler);
}

void PanelLoader::load(Panel panel, const PanelDataObject& data) {
    // Hiding comes before the push because hideOne tells onUnloaded only to the panel that is
    // still current.
    if (m_currentPanel != panel)
        hideAll(panel);
    loadOver(panel, data);
}

void PanelLoader::loadOver(Panel panel, const PanelDataObject& data) {
    PcbLog::d(LOGTAG, "loading over panel: {0}", panelName(panel));
    m_panelStack.push_back(panel);
    makeCurrent(panel, data);
}

void PanelLoader::close(Panel panel, const PanelDataObject& data) {
    setShown(panel, false);
    if (!m_panelStack.empty())
        m_panelStack.pop_back();
    if (!m_panelStack.empty())
        makeCurrent(m_panelStack.back(), data);
}

void PanelLoader::hideAll(std::optional<Panel> spared) {
    for (const auto& [panel, handler] : m_handlers) {
        if (panel != spared)
            hideOne(panel);
    }
}

void PanelLoader::hideOne(Panel panel) {
    setShown(panel, false);
    if (IPcbPanel* handler = handlerOf(panel); handler && panel == m_currentPanel)
        handler->onUnloaded();
}

IPcbPanel* PanelLoader::handlerOf(Panel panel) const {
    const auto found = m_handlers.find(panel);
    return found == m_handlers.end() ? nullptr : found->second;
}

void PanelLoader::makeCurrent(Panel panel, const PanelDataObject& data) {
    if (IPcbPanel* previous = m_currentPanel && m_currentPanel != panel ? handlerOf(*m_currentPanel) : nullptr) {
        previous->m_current = false;
        Q_EMIT previous->placeChanged();
    }
    m_currentPanel = panel;
    if (IPcbPanel* handler = handlerOf(panel)) {
        handler->m_current = true;
        // The depth only grows: a panel loaded at 1 and covered at 2 returns at 3.
        handler->m_depth = ++m_topDepth;
        // setShown emits placeChanged, which also covers m_current and m_depth, before onLoaded
        // runs.
        setShown(panel, true);
        handler->onLoaded(data);
    }
    Q_EMIT panelLoaded(panel);
}

void PanelLoader::setShown(Panel panel, bool shown) {
    if (IPcbPanel* handler = handlerOf(panel)) {
        handler->m_shown = shown;
        Q_EMIT handler->placeChanged();
    }
}

} // namespace lumetra
