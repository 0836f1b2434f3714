#pragma once

#include "browser/data/ProjectListModel.h"
#include "browser/menu/MainMenuBar.h"
#include "browser/menu/NewProjectCard.h"

namespace lumetra {

/// The position of the Projects/Trash switch.
enum class PTSwitchStance { PROJECTS, TRASH };

/// The cards of the main menu: one of the project lists, or the exported files.
class ProjectAndFileGridList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content frame holds it")
    Q_PROPERTY(bool showsFiles READ showsFiles NOTIFY listChanged)
    Q_PROPERTY(bool showsTrash READ showsTrash NOTIFY listChanged)
    Q_PROPERTY(lumetra::ProjectListModel* projects READ projects CONSTANT)
    Q_PROPERTY(lumetra::NewProjectCard* newProjectCard READ newProjectCard CONSTANT)

public:
    ProjectAndFileGridList();

    void SetProjectGridList(PTSwitchStance stance, MainMenuBar::MainMenuBarSelectedItem item);
    void RefreshGridList();

    bool showsFiles() const { return m_item == MainMenuBar::EXPORTED_FILES; }
    bool showsTrash() const { return m_item == MainMenuBar::MY_PROJECTS && m_stance == PTSwitchStance::TRASH; }
    ProjectListModel* projects() { return &m_projects; }
    NewProjectCard* newProjectCard() { return &m_newProjectCard; }

Q_SIGNALS:
    void listChanged();
    /// The view of the exported files is to load them.
    void exportedFilesRequested();

private:
    PTSwitchStance m_stance = PTSwitchStance::PROJECTS;
    MainMenuBar::MainMenuBarSelectedItem m_item = MainMenuBar::MY_PROJECTS;
    ProjectListModel m_projects{ProjectListModel::Ending::AddRow};
    NewProjectCard m_newProjectCard;
};

} // namespace lumetra
