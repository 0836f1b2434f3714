/*
 * Feeds a row of avatars from a project and a collaborator list that arrive separately, and opens
 * the collaborator panel with both. Whatever exceeds the row's maximum is summed up in a "+N"
 * text. The long variant lets the view set that maximum and announces the panel before opening it.
 */
#include "browser/classic/collaborators/SharedWithPanelHandler.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/navigation/PanelLoader.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "SharedWithPanelHandler";
} // namespace

void SharedWithPanelHandler::onLoaded(const ProjectMeta& projectMeta) {
    // The same project loaded again keeps its avatars until a new list arrives, so the row does
    // not flicker empty.
    if (projectMeta.uuid != m_holder.projectMeta.uuid)
        m_holder.collaborators.clear();
    m_holder.projectMeta = projectMeta;
    Q_EMIT changed();
}

void SharedWithPanelHandler::onCollaboratorsLoaded(const std::vector<ProjectCollaborator>& collaborators) {
    m_holder.collaborators = collaborators;
    PcbLog::d(LOGTAG, "onCollaboratorsLoaded :: {0}", count());
    Q_EMIT changed();
}

QVariantList SharedWithPanelHandler::avatars() const {
    QVariantList avatars;
    for (int index = 0; index < visibleCount(); ++index) {
        const PcbUser& user = m_holder.collaborators[size_t(index)].user;
        avatars.append(QVariantMap{{"name", user.name}, {"imageUuid", user.imageUuid}});
    }
    return avatars;
}

QString SharedWithPanelHandler::plusMembersText() const {
    // With a maximum of 5, seven collaborators give four avatars and "+3", while five give five
    // avatars and no text.
    return visibleCount() < count() ? '+' + QString::number(count() - visibleCount()) : QString();
}

void SharedWithPanelHandler::onAvatarClick(int index) const {
    if (index >= 0 && index < count())
        ToastManager::Instance().show(uiText("collab_avatar_clicked", m_holder.collaborators[size_t(index)].user.name));
}

void SharedWithPanelHandler::onAddCollabBtnClick() const {
    // The list may still be empty here. The panel then fetches it by itself.
    PanelLoader::Instance().loadOver(Panel::PROJECT_COLLAB_MANAGEMENT_PANEL, m_holder);
}

void SharedWithLongPanelHandler::setMaxVisibleCollabs(int maximum) {
    // A maximum of 1 with three collaborators shows no avatar and "+3". With 0, the visible count
    // would be -1 and the text "+4".
    m_maxVisibleCollabs = std::max(1, maximum);
    Q_EMIT changed();
}

void SharedWithLongPanelHandler::showList() {
    // Emitted first, so that the info dialog has hidden itself by the time the panel loads.
    Q_EMIT listRequested();
    onAddCollabBtnClick();
}

} // namespace lumetra
