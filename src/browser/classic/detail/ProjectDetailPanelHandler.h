#pragma once

#include "browser/classic/detail/ProjectRecord.h"
#include "browser/classic/navigation/IPcbPanel.h"

namespace lumetra {

/// One project with its owner and collaborators, from where it is renamed, deleted or restored.
class ProjectDetailPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::ProjectRecord* record READ record CONSTANT)
    Q_PROPERTY(lumetra::SharedWithPanelHandler* sharedWith READ sharedWith CONSTANT)

public:
    ProjectDetailPanelHandler() : IPcbPanel(Panel::PROJECT_DETAIL) {}

    /// Anything but a `ProjectMeta` shows the last project again.
    void onLoaded(const PanelDataObject& data) override;
    bool onBackPressed() override;

    ProjectRecord* record() { return &m_record; }
    SharedWithPanelHandler* sharedWith() { return &m_sharedWith; }

    Q_INVOKABLE void OnBackBtnClicked();
    Q_INVOKABLE void OnGalleryBtnClicked();
    Q_INVOKABLE void OnInfoBtnClicked();
    /// Asks for a new name.
    Q_INVOKABLE void OnEditBtnClicked();
    Q_INVOKABLE void OnDeleteBtnClicked();
    Q_INVOKABLE void OnRestoreBtnClicked();

private:
    SharedWithPanelHandler m_sharedWith;
    ProjectRecord m_record{ProjectRecord::Form::Detail, m_sharedWith};
};

} // namespace lumetra
