/*
 * Runs the one-field form that names a new project or renames an existing one. A load decides
 * which by filling m_projectMeta or leaving it empty, and OK validates the text and hands it to
 * ProjectRecord::save(). The object in m_requests is both the context of that save and the sign
 * that it is running, so every path that ends a save must empty it. Both a stored answer and a
 * cancel leave through closePanel().
 */
#include "browser/classic/detail/ProjectMetaInputPanelHandler.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/detail/ProjectDetailPanelHandler.h"
#include "browser/classic/detail/ProjectRecord.h"
#include "browser/classic/navigation/PanelLoader.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "ProjectMetaInputPanelHandler";
constexpr int MIN_NAME_LENGTH = 3;
constexpr int MAX_NAME_LENGTH = 15;

} // namespace

ProjectMetaInputPanelHandler::ProjectMetaInputPanelHandler()
    : IPcbPanel(Panel::PROJECT_META_INPUT), m_fieldName(nameValidator()) {
    m_fieldName.label = uiText("project_info_name_label");
}

ProjectMetaInputPanelHandler::~ProjectMetaInputPanelHandler() = default;

TextValidator ProjectMetaInputPanelHandler::nameValidator() {
    // Each length goes into both the check and its message, so the text keeps naming the limit
    // that is applied.
    return PcbInputFieldValidator(
        {PcbEmptyTextValidator(uiText("project_create_error_empty")),
         PcbMinLengthValidator(MIN_NAME_LENGTH, uiText("validation_text_minimum_length", MIN_NAME_LENGTH)),
         PcbMaxLengthValidator(MAX_NAME_LENGTH, uiText("validation_text_maximum_length", MAX_NAME_LENGTH))});
}

void ProjectMetaInputPanelHandler::onLoaded(const PanelDataObject& data) {
    PcbLog::d(LOGTAG, "onLoaded");
    // Dropping the context first keeps the reply to an earlier save from closing the form that is
    // now opened for another project.
    m_requests.reset();
    m_projectMeta.reset();
    // The cast yields a pointer to the stored pointer, so both are checked. A stored null fails
    // the next cast too and ends as a new project.
    if (const auto* detail = std::any_cast<ProjectDetailPanelHandler*>(&data); detail && *detail)
        m_projectMeta = (*detail)->record()->projectMeta();
    else if (const auto* project = std::any_cast<ProjectMeta>(&data))
        m_projectMeta = *project;
    m_fieldName.reset(m_projectMeta ? m_projectMeta->name : QString());
    Q_EMIT changed();
    Q_EMIT m_fieldName.focusRequested();
}

void ProjectMetaInputPanelHandler::onUnloaded() {
    PcbLog::d(LOGTAG, "onUnloaded");
}

bool ProjectMetaInputPanelHandler::onBackPressed() {
    onCancelBtnClick();
    return true;
}

void ProjectMetaInputPanelHandler::onOkBtnClick() {
    // A second click during a save would replace m_requests and lose the first reply.
    if (isSaving() || !m_fieldName.IsValid())
        return;
    m_requests = std::make_unique<QObject>();
    Q_EMIT changed();
    // A record that a list gave may hold a shortened description, which the save completes before it sends it back.
    ProjectRecord::save(
        m_requests.get(), m_projectMeta.value_or(ProjectMeta{}), {.name = m_fieldName.text()},
        [this](const std::optional<ProjectMeta>& stored) {
            // The callback belongs to a request that has this object as its context, so the object
            // is deleted later and not under the running call. The release empties m_requests at
            // once, and isSaving() is already false when changed goes out.
            m_requests.release()->deleteLater();
            Q_EMIT changed();
            if (stored)
                closePanel(stored);
        },
        uiText("project_detail_input_dialog_error_while_saving"));
}

void ProjectMetaInputPanelHandler::onCancelBtnClick() {
    // The context goes before the panel closes, so a late reply cannot close it a second time. The
    // panel below gets the record as it was loaded.
    m_requests.reset();
    closePanel(m_projectMeta);
}

void ProjectMetaInputPanelHandler::closePanel(const std::optional<ProjectMeta>& stored) {
    // The project panel below keeps its list for any record, and the detail panel shows the one that it gets.
    PanelLoader::Instance().close(panel(), stored.value_or(ProjectMeta{}));
}

} // namespace lumetra
