#pragma once

#include "protocol/AccessControll.h"
#include "protocol/PcbImage.h"
#include "protocol/SyncRecords.h"

#include <optional>

namespace lumetra {

/// The generation of the snippet format that this build writes.
inline constexpr int EVOLUTION_LEVEL = 1;

/// A project as it is listed and opened.
struct ProjectMeta {
    int id = 0;
    QString uuid;
    bool active = false;
    QString name;
    QString description;
    bool descriptionTruncated = false;
    QString created;
    QString lastModified;
    /// The signed-in user's `AccessControll`, by name.
    QString currentAccess;
    /// The cover.
    QString imageUuid;
    std::optional<SyncInfoV2> syncInfoV2;
    int imagesCount = 0;
    std::vector<PcbImage> images;
    /// In the trash.
    bool deleted = false;
    QString deletedDate;
    int evolutionLevel = EVOLUTION_LEVEL;

    QDateTime getCreated() const { return PcbDateTimeConverter::fromString(created); }
    QDateTime getLastModified() const { return PcbDateTimeConverter::fromString(lastModified); }
    QDateTime getDeletedDate() const { return PcbDateTimeConverter::fromString(deletedDate); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toString(dt); }
    void setLastModified(const QDateTime& dt) { lastModified = PcbDateTimeConverter::toString(dt); }
    void setDeletedDate(const QDateTime& dt) { deletedDate = PcbDateTimeConverter::toString(dt); }

    /// `NO_ACCESS` for a text that names no level.
    AccessControll getCurrentAccess() const;
    void setCurrentAccess(AccessControll access);

    /// Gives a project without a name a GUID as its name.
    const QString& getNameNotNull();
};
BOOST_DESCRIBE_STRUCT(ProjectMeta, (),
                      (id, uuid, active, name, description, descriptionTruncated, created, lastModified, currentAccess,
                       imageUuid, syncInfoV2, imagesCount, images, deleted, deletedDate, evolutionLevel))

/// The answer to trashing, removing or restoring a project; exchanged by name.
enum class DeletionState { MOVED_TO_TRASH, REMOVED, ALREADY_REMOVED_NO_CHANGES, RESTORED, ERROR };
BOOST_DESCRIBE_ENUM(DeletionState, MOVED_TO_TRASH, REMOVED, ALREADY_REMOVED_NO_CHANGES, RESTORED, ERROR)

enum class ProjectListType { OWN, RECEIVED, TRASHED };
BOOST_DESCRIBE_ENUM(ProjectListType, OWN, RECEIVED, TRASHED)

/// The "state" parameter that asks for a list: "NORMAL", "SHARED_WITH_ME" or "TRASH".
QString urlParamState(ProjectListType type);
std::optional<ProjectListType> projectListTypeOf(const QString& state);

} // namespace lumetra
