/*
 * Keeps the project that the panel is loaded with, words the question by its deleted flag, and
 * closes the panel on either answer, on the back key too.
 */
#include "browser/classic/projects/DeleteConfirmationPanelHandler.h"

#include "base/PcbResourceManager.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/classic/projects/ClassicProjectActions.h"

namespace lumetra {

void DeleteConfirmationPanelHandler::onLoaded(const PanelDataObject& data) {
    // Data of another type, or none, leaves the earlier project in place.
    if (const auto* project = std::any_cast<ProjectMeta>(&data))
        m_projectMeta = *project;
    Q_EMIT changed();
}

bool DeleteConfirmationPanelHandler::onBackPressed() {
    closePanel();
    return true;
}

QString DeleteConfirmationPanelHandler::title() const {
    return m_projectMeta.deleted ? uiText("project_delete_for_good_title", m_projectMeta.name)
                                 : uiText("move_to_trash_title", m_projectMeta.name);
}

QString DeleteConfirmationPanelHandler::bodyText() const {
    return m_projectMeta.deleted ? uiText("delete_permanently_confirmation") : uiText("move_to_trash_confirmation");
}

void DeleteConfirmationPanelHandler::onOkBtnClicked() {
    // The panel leaves the back stack before the deletion starts, since showOutcome loads a list
    // of its own; m_projectMeta outlasts the closing.
    closePanel();
    ClassicProjectActions::deleteProject(this, m_projectMeta, ClassicProjectActions::showOutcome);
}

void DeleteConfirmationPanelHandler::closePanel() {
    // Without data the project panel would leave the trash for the user's own projects.
    PanelLoader::Instance().close(panel(), m_projectMeta);
}

} // namespace lumetra
