/*
 * Shows one project record and lets its name and description be edited in place. A load fills the
 * record, setMode() copies it into the input fields, and a save sends those fields and puts the
 * stored answer back into the record. While m_saving is set, going back and saving again do
 * nothing.
 */
#include "browser/classic/detail/ProjectInfoPanelHandler.h"

#include "base/PcbResourceManager.h"
#include "browser/classic/navigation/PanelLoader.h"

namespace lumetra {

namespace {
constexpr int MIN_NAME_LENGTH = 4;
} // namespace

ProjectInfoPanelHandler::ProjectInfoPanelHandler()
    : IPcbPanel(Panel::PROJECT_INFO),
      m_projectNameInput(
          PcbMinLengthValidator(MIN_NAME_LENGTH, uiText("validation_text_minimum_length", MIN_NAME_LENGTH))) {}

void ProjectInfoPanelHandler::onLoaded(const PanelDataObject& data) {
    const auto* project = std::any_cast<ProjectMeta>(&data);
    m_record.load(project ? *project : m_record.projectMeta());
    setMode(NORMAL_MODE);
}

bool ProjectInfoPanelHandler::onBackPressed() {
    // The key counts as handled, so the panel stays open until the reply to the save has come.
    if (m_saving)
        return true;
    if (isEditing())
        setMode(NORMAL_MODE);
    else
        PanelLoader::Instance().close(panel(), m_record.projectMeta());
    return true;
}

void ProjectInfoPanelHandler::switchMode() {
    if (isEditing())
        onSaveBtnClick();
    else if (m_record.isComplete())
        setMode(EDIT_MODE);
}

void ProjectInfoPanelHandler::onGalleryBtnClick() {
    PanelLoader::Instance().loadOver(Panel::PROJECT_GALLERY, m_record.projectMeta());
}

void ProjectInfoPanelHandler::setMode(Mode mode) {
    m_activeMode = mode;
    // Both inputs are refilled on every change of mode, so leaving edit mode discards what was
    // typed and entering it starts from the record.
    m_projectNameInput.reset(m_record.name());
    m_descriptionInput = m_record.description();
    Q_EMIT changed();
}

void ProjectInfoPanelHandler::onSaveBtnClick() {
    if (m_saving || !m_projectNameInput.IsValid())
        return;
    m_saving = true;
    Q_EMIT changed();
    const auto onSaved = [this](const std::optional<ProjectMeta>& stored) {
        m_saving = false;
        // Another project may have been loaded during the save, and its inputs must not be reset
        // by this reply. After a failure edit mode and the typed text stay.
        if (stored && stored->uuid == m_record.projectMeta().uuid) {
            // The record comes first, because setMode() copies the inputs from it.
            m_record.update(*stored);
            setMode(NORMAL_MODE);
        }
        Q_EMIT changed();
    };
    ProjectRecord::save(this, m_record.projectMeta(), {m_projectNameInput.text(), m_descriptionInput}, onSaved);
}

} // namespace lumetra
