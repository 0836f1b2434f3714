/*
 * Chooses which cards the menu shows from the selected item and the switch.
 */
#include "browser/menu/ProjectAndFileGridList.h"

namespace lumetra {

ProjectAndFileGridList::ProjectAndFileGridList() {
    connect(&m_newProjectCard, &NewProjectCard::answered, this, &ProjectAndFileGridList::RefreshGridList);
}

void ProjectAndFileGridList::SetProjectGridList(PTSwitchStance stance, MainMenuBar::MainMenuBarSelectedItem item) {
    m_stance = stance;
    m_item = item;
    RefreshGridList();
    Q_EMIT listChanged();
}

// The switch counts only under the user's own projects: with `TRASH` and `SHARED_WITH_ME` the
// received list is still shown.
void ProjectAndFileGridList::RefreshGridList() {
    if (showsFiles())
        Q_EMIT exportedFilesRequested();
    else if (m_item == MainMenuBar::SHARED_WITH_ME)
        m_projects.show({ProjectListType::RECEIVED});
    else
        m_projects.show({showsTrash() ? ProjectListType::TRASHED : ProjectListType::OWN});
}

} // namespace lumetra
