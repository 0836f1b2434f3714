/*
 * Decides which page fills the browser's content area: the project cards, the account settings or
 * the settings of one project. The menu bar's selection leads through showSelectedItem, which sets
 * the page, fills it and then emits `changed`. Project settings lie over the selected item, and
 * closing them shows that item again.
 */
#include "browser/menu/ContentFrameHandler.h"

#include "base/PcbResourceManager.h"

namespace lumetra {

ContentFrameHandler::ContentFrameHandler() {
    connect(m_projectSettings.permissions(), &ProjectPermissions::userLeftProject, this,
            &ContentFrameHandler::CloseProjectSettings);
    // The answer may come when the user is back at the cards.
    connect(&m_projectSettings, &ProjectSettings::saved, this, [this] {
        if (m_page == Page::Grid)
            m_grid.RefreshGridList();
    });
    connect(&m_bar, &MainMenuBar::selectionChanged, this, [this] {
        // Before InitializeContentFrameHandler has run, a selection is only announced. That call
        // then shows whichever item is selected by that time.
        if (m_page == Page::Waiting)
            Q_EMIT changed();
        else
            showSelectedItem();
    });
}

void ContentFrameHandler::InitializeContentFrameHandler() {
    showSelectedItem();
}

void ContentFrameHandler::showSelectedItem() {
    if (m_bar.selectedItem() == MainMenuBar::SETTINGS) {
        m_page = Page::Settings;
        m_settingsPage.SetupAccountSettings();
    } else {
        m_page = Page::Grid;
        // PROJECTS is passed each time, so a newly selected item never opens on its trash.
        m_grid.SetProjectGridList(PTSwitchStance::PROJECTS, m_bar.selectedItem());
    }
    Q_EMIT changed();
}

QString ContentFrameHandler::title() const {
    if (m_page == Page::ProjectSettings)
        return uiText("main_menu_project_settings");
    switch (m_bar.selectedItem()) {
    case MainMenuBar::SHARED_WITH_ME:
        return uiText("main_menu_shared_with_me");
    case MainMenuBar::EXPORTED_FILES:
        return uiText("main_menu_exported_files");
    case MainMenuBar::SETTINGS:
        return uiText("main_menu_settings");
    case MainMenuBar::MY_PROJECTS:
        break;
    }
    return uiText("main_menu_my_projects");
}

void ContentFrameHandler::OnPtSwitchStanceChanged(bool trash) {
    if (isSwitchShown())
        m_grid.SetProjectGridList(trash ? PTSwitchStance::TRASH : PTSwitchStance::PROJECTS, m_bar.selectedItem());
}

void ContentFrameHandler::OpenProjectSettingsForSelectedProject(const QString& uuid) {
    // Null while a change to the project is under way, so its settings don't open on a record
    // about to be replaced.
    const ProjectMeta* project = m_grid.projects()->available(uuid);
    if (!project)
        return;
    m_page = Page::ProjectSettings;
    m_projectSettings.InitializeProjectSettingsPanel(*project);
    Q_EMIT changed();
}

void ContentFrameHandler::CloseProjectSettings() {
    // userLeftProject may arrive after the user has moved on; without this check it would load the
    // current page anew.
    if (m_page == Page::ProjectSettings)
        showSelectedItem();
}

} // namespace lumetra
