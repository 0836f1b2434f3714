#pragma once

#include "app/widgets/PcbInputField.h"
#include "browser/classic/navigation/IPcbPanel.h"
#include "protocol/ProjectMeta.h"

#include <memory>
#include <optional>

namespace lumetra {

class ProjectDetailPanelHandler;

/// A form of one field that renames the project of the detail panel or of a list's row, or names a new project. It
/// closes once the server has the name, and stays with what was typed when it has not.
class ProjectMetaInputPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::PcbInputField* fieldName READ fieldName CONSTANT)
    Q_PROPERTY(bool renaming READ isRenaming NOTIFY changed)
    Q_PROPERTY(bool saving READ isSaving NOTIFY changed)

public:
    ProjectMetaInputPanelHandler();
    ~ProjectMetaInputPanelHandler() override;

    /// The rule for a project's name wherever one is typed.
    static TextValidator nameValidator();

    /// A `ProjectDetailPanelHandler*` renames that panel's project and a `ProjectMeta` that project; anything else
    /// names a new one.
    void onLoaded(const PanelDataObject& data) override;
    void onUnloaded() override;
    bool onBackPressed() override;

    PcbInputField* fieldName() { return &m_fieldName; }
    bool isRenaming() const { return m_projectMeta.has_value(); }
    bool isSaving() const { return m_requests != nullptr; }

    /// Also for Return in the field.
    Q_INVOKABLE void onOkBtnClick();
    Q_INVOKABLE void onCancelBtnClick();

Q_SIGNALS:
    void changed();

private:
    void closePanel(const std::optional<ProjectMeta>& stored);

    PcbInputField m_fieldName;
    std::optional<ProjectMeta> m_projectMeta;
    /// The context of the save under way; a new load drops its reply.
    std::unique_ptr<QObject> m_requests;
};

} // namespace lumetra
