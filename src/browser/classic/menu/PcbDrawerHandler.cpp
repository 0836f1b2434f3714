/*
 * Drives the menu's drawer: its user header, its open state and the marked item. A click only
 * closes the drawer and asks PanelLoader for a panel. The mark moves later, when panelLoaded
 * reaches followPanel(), so it is also right for panels that were loaded from elsewhere. The
 * header is redrawn in the same way, on the application's userDataChanged.
 */
#include "browser/classic/menu/PcbDrawerHandler.h"

#include "app/PcbApplication.h"
#include "base/PcbLog.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/classic/projects/ProjectPanelHandler.h"
#include "model/layers/PCBColorPalette.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PcbDrawerHandler";

QColor toQColor(const Color& color) {
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

PcbDrawerHandler::Item itemOf(ProjectListType list) {
    using enum PcbDrawerHandler::Item;
    // Whatever is neither the user's own list nor the received one counts as the trash, so a new
    // list type needs a case here.
    return list == ProjectListType::OWN ? Projects : list == ProjectListType::RECEIVED ? Received : Trash;
}

} // namespace

PcbDrawerHandler::PcbDrawerHandler() {
    connect(&PcbApplication::Instance(), &PcbApplication::userDataChanged, this, &PcbDrawerHandler::redrawUserData);
    connect(&PanelLoader::Instance(), &PanelLoader::panelLoaded, this, &PcbDrawerHandler::followPanel);
}

void PcbDrawerHandler::setOpen(bool open) {
    m_open = open;
    Q_EMIT openChanged();
}

QColor PcbDrawerHandler::selectedColor() {
    return toQColor(PCBColorPalette::NavDrawerSelection);
}

QColor PcbDrawerHandler::inactiveColor() {
    return toQColor(PCBColorPalette::NavDrawerInactiveSelection);
}

void PcbDrawerHandler::onItemClick(Item item) {
    setOpen(false);
    PanelLoader& panels = PanelLoader::Instance();
    // Projects, Received and Trash open the same panel and differ only in the list type they pass
    // along. There is no default, so a new Item loads nothing until it gets a case.
    switch (item) {
    case Item::Projects:
        return panels.load(Panel::PROJECTS, ListLoaderDto{ProjectListType::OWN});
    case Item::Received:
        return panels.load(Panel::PROJECTS, ListLoaderDto{ProjectListType::RECEIVED});
    case Item::Trash:
        return panels.load(Panel::PROJECTS, ListLoaderDto{ProjectListType::TRASHED});
    case Item::Downloads:
        return panels.load(Panel::EXPORTS);
    case Item::About:
        return panels.load(Panel::ABOUT);
    case Item::Account:
        return panels.load(Panel::ACCOUNT);
    }
}

void PcbDrawerHandler::redrawUserData() {
    PcbLog::d(LOGTAG, "Redrawing user data...");
    const PcbUser user = LoginDataHolder::Instance().pcbUser().value_or(PcbUser());
    // An empty name or picture keeps the one already shown; before the first name that is the
    // "..." of the header.
    if (!user.name.isEmpty())
        m_headerText = user.name;
    if (!user.imageUuid.isEmpty())
        m_imageUuid = user.imageUuid;
    m_ready = true;
    // The new data is taken over by now, so the application's request for an update is withdrawn.
    PcbApplication::Instance().setShouldUpdateUserData(false);
    Q_EMIT userChanged();
}

void PcbDrawerHandler::followPanel(Panel panel) {
    // One panel serves three items, so its list type decides: RECEIVED marks Received. The cast
    // gives null for other handlers and for none at all, and the panel's own id is compared
    // instead. A panel without an item, such as the gallery, leaves the mark where it was.
    if (const auto* projects = qobject_cast<ProjectPanelHandler*>(PanelLoader::Instance().handlerOf(panel)))
        makeSelection(itemOf(projects->listLoaderDto().projectListType));
    else if (panel == Panel::EXPORTS)
        makeSelection(Item::Downloads);
    else if (panel == Panel::ABOUT)
        makeSelection(Item::About);
    else if (panel == Panel::ACCOUNT)
        makeSelection(Item::Account);
}

void PcbDrawerHandler::makeSelection(Item item) {
    m_selection = item;
    Q_EMIT selectionChanged();
}

} // namespace lumetra
