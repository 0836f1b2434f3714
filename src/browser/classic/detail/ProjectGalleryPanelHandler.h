/*
 * Holds one project record and tells QML which images it has and what may be done with them. The
 * flags are worked out on every read from edit access, the record's images and m_editMode, so a
 * change to one of these reaches the view only through changed. The list of images has its own
 * signal, imagesChanged.
 */
#pragma once

#include "browser/classic/navigation/IPcbPanel.h"
#include "protocol/ProjectMeta.h"

namespace lumetra {

/// A project's pictures. Whoever may edit the project adds some, and deletes them in edit mode.
class ProjectGalleryPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString projectName READ projectName NOTIFY changed)
    /// Their uuids, in the record's order.
    Q_PROPERTY(QStringList images READ images NOTIFY imagesChanged)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool editing READ isEditing NOTIFY changed)

public:
    ProjectGalleryPanelHandler() : IPcbPanel(Panel::PROJECT_GALLERY) {}

    /// Anything but a `ProjectMeta` keeps the project.
    void onLoaded(const PanelDataObject& data) override;
    Q_INVOKABLE bool onBackPressed() override;

    QString projectName() const { return m_projectMeta.name; }
    QStringList images() const;
    bool canAdd() const { return hasEditAccess() && !isEditing(); }
    // A project without images cannot be edited, as there is nothing to delete.
    bool canEdit() const { return hasEditAccess() && !m_projectMeta.images.empty(); }
    // m_editMode alone does not mean editing. When the last image goes, images falls from 1 to 0,
    // canEdit() turns false, and with it editing, while canAdd() turns true again.
    bool isEditing() const { return canEdit() && m_editMode; }

    Q_INVOKABLE void OnAddImageBtnClicked();
    Q_INVOKABLE void toggleMode();
    Q_INVOKABLE void OnDeleteClicked(const QString& imageUuid);

Q_SIGNALS:
    void changed();
    void imagesChanged();

private:
    using Finished = std::function<void()>;

    bool hasEditAccess() const;
    void setProjectMeta(const ProjectMeta& project);
    void reloadImages(const Finished& finished);
    void upload(const QString& base64, const Finished& finished);
    void deleteImage(const QString& imageUuid);

    ProjectMeta m_projectMeta;
    bool m_editMode = false;
    bool m_loading = false;
};

} // namespace lumetra
