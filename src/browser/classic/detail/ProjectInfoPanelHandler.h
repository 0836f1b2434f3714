#pragma once

#include "app/widgets/PcbInputField.h"
#include "browser/classic/detail/ProjectRecord.h"
#include "browser/classic/navigation/IPcbPanel.h"

namespace lumetra {

/// A project with the user's access to it. In edit mode its name and description are changed in place.
class ProjectInfoPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::ProjectRecord* record READ record CONSTANT)
    Q_PROPERTY(lumetra::SharedWithLongPanelHandler* sharedWith READ sharedWith CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* projectNameInput READ projectNameInput CONSTANT)
    Q_PROPERTY(QString descriptionInput MEMBER m_descriptionInput NOTIFY changed)
    Q_PROPERTY(bool editing READ isEditing NOTIFY changed)
    Q_PROPERTY(bool saving MEMBER m_saving NOTIFY changed)

public:
    ProjectInfoPanelHandler();

    /// Anything but a `ProjectMeta` shows the last project again.
    void onLoaded(const PanelDataObject& data) override;
    /// Leaves edit mode without saving, or else the panel.
    Q_INVOKABLE bool onBackPressed() override;

    ProjectRecord* record() { return &m_record; }
    SharedWithLongPanelHandler* sharedWith() { return &m_sharedWith; }
    PcbInputField* projectNameInput() { return &m_projectNameInput; }
    bool isEditing() const { return m_activeMode == EDIT_MODE; }

    /// Enters edit mode, or saves. Edit mode ends only when the server has taken the changes.
    Q_INVOKABLE void switchMode();
    Q_INVOKABLE void onGalleryBtnClick();

Q_SIGNALS:
    void changed();

private:
    enum Mode { NORMAL_MODE, EDIT_MODE };

    void setMode(Mode mode);
    void onSaveBtnClick();

    SharedWithLongPanelHandler m_sharedWith;
    ProjectRecord m_record{ProjectRecord::Form::Info, m_sharedWith};
    PcbInputField m_projectNameInput;
    QString m_descriptionInput;
    Mode m_activeMode = NORMAL_MODE;
    bool m_saving = false;
};

} // namespace lumetra
