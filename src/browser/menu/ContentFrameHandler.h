#pragma once

#include "browser/menu/ProjectAndFileGridList.h"
#include "browser/settings/ProjectSettings.h"
#include "browser/settings/SettingsPage.h"

namespace lumetra {

/// Decides from the menu bar and the Projects/Trash switch which page the main menu shows.
class ContentFrameHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main menu holds it")
    Q_PROPERTY(Page page READ page NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool switchShown READ isSwitchShown NOTIFY changed)
    Q_PROPERTY(lumetra::MainMenuBar* bar READ bar CONSTANT)
    Q_PROPERTY(lumetra::ProjectAndFileGridList* grid READ grid CONSTANT)
    Q_PROPERTY(lumetra::SettingsPage* settingsPage READ settingsPage CONSTANT)
    Q_PROPERTY(lumetra::ProjectSettings* projectSettings READ projectSettings CONSTANT)

public:
    enum class Page { Waiting, Grid, Settings, ProjectSettings };
    Q_ENUM(Page)

    ContentFrameHandler();

    /// The frame is `Waiting` until this is called, which needs the signed-in user.
    void InitializeContentFrameHandler();

    Page page() const { return m_page; }
    QString title() const;
    bool isSwitchShown() const { return m_page == Page::Grid && m_bar.selectedItem() == MainMenuBar::MY_PROJECTS; }
    MainMenuBar* bar() { return &m_bar; }
    ProjectAndFileGridList* grid() { return &m_grid; }
    SettingsPage* settingsPage() { return &m_settingsPage; }
    ProjectSettings* projectSettings() { return &m_projectSettings; }

    /// The switch shows the grid's own stance, so the two cannot disagree.
    Q_INVOKABLE void OnPtSwitchStanceChanged(bool trash);
    Q_INVOKABLE void OpenProjectSettingsForSelectedProject(const QString& uuid);
    Q_INVOKABLE void CloseProjectSettings();

Q_SIGNALS:
    void changed();

private:
    void showSelectedItem();

    Page m_page = Page::Waiting;
    MainMenuBar m_bar;
    ProjectAndFileGridList m_grid;
    SettingsPage m_settingsPage;
    ProjectSettings m_projectSettings;
};

} // namespace lumetra
