#pragma once

#include "browser/classic/collaborators/SharedWithPanelHandler.h"

#include <functional>
#include <memory>

namespace lumetra {

/// What the user has changed of a project; the rest stays as it is on the server.
struct ProjectEdits {
    std::optional<QString> name;
    std::optional<QString> description;
};

/// The project that a detail or info view shows: first as the list gave it, then whole, and with its collaborators.
class ProjectRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view's controller holds it")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString imageUuid READ imageUuid NOTIFY changed)
    Q_PROPERTY(QString permission READ permission NOTIFY changed)
    Q_PROPERTY(QString created READ created NOTIFY changed)
    Q_PROPERTY(QString lastModified READ lastModified NOTIFY changed)
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY changed)
    Q_PROPERTY(QString ownerEmail READ ownerEmail NOTIFY changed)
    Q_PROPERTY(bool deleted READ isDeleted NOTIFY changed)
    Q_PROPERTY(bool owned READ isOwned NOTIFY changed)
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    /// False while the description is a list's shortened one, which must not be edited.
    Q_PROPERTY(bool complete READ isComplete NOTIFY changed)
    Q_PROPERTY(bool loadingRecord MEMBER m_loadingRecord NOTIFY changed)
    Q_PROPERTY(bool loadingCollaborators MEMBER m_loadingCollaborators NOTIFY changed)

public:
    /// The info views shorten the owner's name and address, and set date and time closer.
    enum class Form { Detail, Info };
    /// Gets the stored record, or nothing after a failure, which the user has been told of.
    using OnSaved = std::function<void(const std::optional<ProjectMeta>&)>;

    ProjectRecord(Form form, SharedWithPanelHandler& sharedWith) : m_form(form), m_sharedWith(sharedWith) {}

    /// Replies that are still to come for the last project are dropped.
    void load(const ProjectMeta& project);
    /// Takes a newer record, unless it is another project's.
    void update(const ProjectMeta& project);
    /// Never sends a shortened description back: it fetches the whole one first. Reloads the project list. A failure
    /// is told as `failure`, by default that the changes were not saved.
    static void save(QObject* context, const ProjectMeta& project, const ProjectEdits& edits,
                     const OnSaved& onSaved = {}, const QString& failure = {});
    /// Tells the user of a failure, after which `onLoaded` gets nothing.
    static void fetch(QObject* context, const QString& uuid, const OnSaved& onLoaded);

    const ProjectMeta& projectMeta() const { return m_project; }
    QString name() const { return m_project.name; }
    QString description() const { return m_project.description; }
    QString imageUuid() const { return m_project.imageUuid; }
    QString permission() const { return m_project.currentAccess.toLower(); }
    QString created() const { return timeText(m_project.getCreated()); }
    QString lastModified() const { return timeText(m_project.getLastModified()); }
    QString ownerName() const { return truncateField(m_owner.name); }
    QString ownerEmail() const { return truncateField(m_owner.email); }
    bool isDeleted() const { return m_project.deleted; }
    bool isOwned() const { return m_project.getCurrentAccess() == AccessControll::OWNER; }
    bool isEditable() const { return m_project.getCurrentAccess() != AccessControll::READER; }
    bool isComplete() const { return !m_project.descriptionTruncated; }

Q_SIGNALS:
    void changed();

private:
    void loadFullMetaIfNeeded();
    void loadCollaborators();
    QString timeText(const QDateTime& time) const;
    QString truncateField(const QString& text) const;

    Form m_form;
    SharedWithPanelHandler& m_sharedWith;
    ProjectMeta m_project;
    PcbUser m_owner;
    bool m_loadingRecord = false;
    bool m_loadingCollaborators = false;
    std::unique_ptr<QObject> m_requests;
};

} // namespace lumetra
