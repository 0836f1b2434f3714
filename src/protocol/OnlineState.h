#pragma once

#include "protocol/ProjectCollaborator.h"

#include <optional>

namespace lumetra {

/// A user's device as the server knows it.
struct Device {
    int id = 0;
    std::optional<PcbUser> user;
    bool active = false;
    QString os;
    QString deviceType;
    QString version;
    QString pcbversion;
    QString locale;
    QString phoneNumber;
    QString firstOccurrence;
    QString lastActive;
    QString deviceId;
    QString deviceBrand;
    QString deviceName;
    bool available = false;
    QString lastUpdated;
    QString fcmToken;

    QDateTime getFirstOccurance() const { return PcbDateTimeConverter::fromString(firstOccurrence); }
    QDateTime getLastActive() const { return PcbDateTimeConverter::fromString(lastActive); }
    QDateTime getLastUpdated() const { return PcbDateTimeConverter::fromString(lastUpdated); }
    void setFirstOccurance(const QDateTime& dt) { firstOccurrence = PcbDateTimeConverter::toString(dt); }
    void setLastActive(const QDateTime& dt) { lastActive = PcbDateTimeConverter::toString(dt); }
    void setLastUpdated(const QDateTime& dt) { lastUpdated = PcbDateTimeConverter::toString(dt); }
};
BOOST_DESCRIBE_STRUCT(Device, (),
                      (id, user, active, os, deviceType, version, pcbversion, locale, phoneNumber, firstOccurrence,
                       lastActive, deviceId, deviceBrand, deviceName, available, lastUpdated, fcmToken))

/// A collaborator who has a project open on one device.
struct OnlineState {
    int id = 0;
    bool active = false;
    QString created;
    QString updated;
    PcbUser user;
    QString instanceId;
    QString projectUuid;
    int updateCounter = 0;
    Device device;
    ProjectCollaborator collaborator;
    QString userImageUuid;

    QDateTime getCreated() const { return PcbDateTimeConverter::fromString(created); }
    QDateTime getUpdated() const { return PcbDateTimeConverter::fromString(updated); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toString(dt); }
    void setUpdated(const QDateTime& dt) { updated = PcbDateTimeConverter::toString(dt); }
};
BOOST_DESCRIBE_STRUCT(OnlineState, (),
                      (id, active, created, updated, user, instanceId, projectUuid, updateCounter, device, collaborator,
                       userImageUuid))

} // namespace lumetra
