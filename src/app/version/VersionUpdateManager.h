#pragma once

#include "base/Service.h"

#include <QObject>

#include <optional>

namespace lumetra {

struct VersionInfoDto;

/// Compares the release that the server announces at each sign-in with the installed one.
class VersionUpdateManager : public QObject, public Service<VersionUpdateManager> {
    Q_OBJECT

public:
    VersionUpdateManager();

    void check(const VersionInfoDto& latest);
    /// The number of a newer version that no screen has offered yet. Whoever takes it offers it.
    std::optional<int> takeNotice() { return std::exchange(m_notice, std::nullopt); }

    static bool isVersionAlowedToNotify(int versionNumber);
    static void doNotNotifyThisVersionAgain(int versionNumber);

Q_SIGNALS:
    void noticeRaised();

private:
    std::optional<int> m_notice;
};

} // namespace lumetra
