/*
 * Keeps the state of the new project form and sends its texts to be saved. The form may be closed
 * while a save is under way, but the busy flag holds back a second save until the answer.
 * `onAnswer` then closes the form or reports the failure.
 */
#include "browser/menu/NewProjectCard.h"

#include "base/PcbResourceManager.h"
#include "browser/data/BrowserFeedback.h"
#include "browser/data/ProjectDetailRepository.h"

namespace lumetra {

NewProjectCard::NewProjectCard()
    : m_name(NewPcbInputFieldValidator({NewPcbMinLengthValidator(1), NewPcbMaxLengthValidator(16)})),
      m_description(NewPcbMaxLengthValidator(64)) {}

void NewProjectCard::OnOpenNewProjectButtonClicked() {
    m_open = true;
    m_errorText.clear();
    // Each field gets its own text back, so a draft left by closing the form is still there.
    m_name.reset(m_name.text());
    m_description.reset(m_description.text());
    Q_EMIT changed();
}

void NewProjectCard::OnCloseNewProjectButtonClicked() {
    if (std::exchange(m_open, false))
        Q_EMIT changed();
}

void NewProjectCard::OnSaveNewProjectButtonClicked() {
    if (!m_open || m_busy || !m_name.IsValid() || !m_description.IsValid())
        return;
    m_busy = true;
    m_errorText.clear();
    Q_EMIT changed();
    ProjectDetailRepository(this).pushProjectData(
        {.name = m_name.text(), .description = m_description.text()},
        [this](const std::optional<ProjectMeta>&, const QString& failure) { onAnswer(failure); });
}

void NewProjectCard::onAnswer(const QString& failure) {
    m_busy = false;
    m_errorText = failure;
    if (failure.isEmpty()) {
        m_open = false;
        m_name.reset();
        m_description.reset();
        Q_EMIT projectCreated();
    } else if (!m_open) {
        // The form was closed during the save, so `errorText` would go unseen.
        BrowserFeedback::showFailure(uiText("project_not_created"), failure);
    }
    // Also after a failure: it may be only the reply that was lost, and the project's card tells the user not to save
    // it again.
    Q_EMIT answered();
    Q_EMIT changed();
}

} // namespace lumetra
