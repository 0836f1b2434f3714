/*
 * Shows a project's facts in a dialog and collects a new name and description without saving them.
 * Prompts write into `m_pending`, and the getters prefer those texts to the record's, so the view
 * shows the edits at once. Accepting saves them if they differ from the record. Opening the
 * gallery or the collaborator list hides the dialog first and announces that with `steppingAside`.
 */
#include "browser/classic/detail/DialogProjectInfo.h"

#include "app/dialogs/UiDialogManager.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/navigation/PanelLoader.h"

namespace lumetra {

namespace {
constexpr int MAX_DESCRIPTION_LENGTH = 1000;
} // namespace

DialogProjectInfo::DialogProjectInfo(QObject* owner, const ProjectMeta& project, ProjectEdits pending)
    : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/Browser/ProjectInfoDialogView.qml")), m_pending(std::move(pending)) {
    affirmativeText = uiText("common_ok");
    dismissiveText = uiText("common_cancel").toUpper();
    connect(&m_record, &ProjectRecord::changed, this, &DialogProjectInfo::showPending);
    connect(&m_sharedWith, &SharedWithLongPanelHandler::listRequested, this, &DialogProjectInfo::stepAside);
    // `owner` is the context for both the connection and the save, so the request does not hang on
    // the dialog, which is closing by now.
    connect(this, &PcbDialog::accepted, owner, [this, owner] {
        // The effective texts are compared, so an edit that was typed back to the original sends
        // nothing.
        if (newTitle() != m_record.name() || newDescription() != m_record.description())
            ProjectRecord::save(owner, m_record.projectMeta(), m_pending);
    });
    // Loaded after the connections are made, so that the record's `changed` reaches `showPending`
    // and the title is set.
    m_record.load(project);
}

void DialogProjectInfo::changeTitleButtonClicked() {
    ask(uiText("project_info_change_name"), {uiText("project_info_name_label"), newTitle()}, m_pending.name);
}

void DialogProjectInfo::changeDescriptionButtonClicked() {
    // The prompt starts from the pending text if there is one, so a second edit continues the
    // first.
    ask(uiText("project_info_change_description"),
        {uiText("project_info_description_label"), newDescription(),
         PcbMaxLengthValidator(MAX_DESCRIPTION_LENGTH,
                               uiText("project_info_description_too_long", MAX_DESCRIPTION_LENGTH))},
        m_pending.description);
}

void DialogProjectInfo::galleryButtonClicked() {
    stepAside();
    PanelLoader::Instance().loadOver(Panel::PROJECT_GALLERY, m_record.projectMeta());
}

void DialogProjectInfo::ask(const QString& promptTitle, const PromptField& field, std::optional<QString>& pendingText) {
    // `pendingText` refers to a member of `m_pending`, not to a local, so it stays valid after
    // `ask` has returned, as long as the dialog exists.
    const auto onEntered = [this, &pendingText](const QString& text) {
        pendingText = text;
        showPending();
    };
    UiDialogManager::ShowPrompt(
        this, {.title = promptTitle, .field = field, .onAffirmative = onEntered, .dismissiveText = dismissiveText});
}

void DialogProjectInfo::showPending() {
    const QString panelTitle = uiText("project_info_panel_name");
    // A panel name "Info" and a project "Amp" give "Info - Amp". Without a panel name the title
    // stays empty.
    title = panelTitle.isEmpty() ? QString() : panelTitle + " - " + newTitle();
    Q_EMIT changed();
    Q_EMIT pendingChanged();
}

void DialogProjectInfo::stepAside() {
    // Emitted before hiding, so a listener can still read `pending()` and bring the edits back
    // later.
    Q_EMIT steppingAside();
    Hide();
}

} // namespace lumetra
