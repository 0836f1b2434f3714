#pragma once

#include "model/ModelServices.h"
#include "support/TestPlatform.h"
#include "sync/SyncServices.h"

#include <QStringList>

#include <map>

namespace lumetra::test {

/// The application below its screens, in this process. Services exist once, so every further client is a
/// `ClientProcess`. The heartbeat runs only after `sync.network.Reinitialize()`; until then, `beat` steps it.
/// The waiting functions throw when their condition never comes.
struct HeadlessClient {
    /// Where a `ClientProcess` finds the device that it is to say it runs on.
    static constexpr auto DEVICE_VARIABLE = "LUMETRA_TEST_DEVICE_ID";
    /// Where a `ClientProcess` finds the data folder that it is to keep over a restart.
    static constexpr auto DATA_DIR_VARIABLE = "LUMETRA_TEST_DATA_DIR";

    /// Without an address, nothing answers.
    explicit HeadlessClient(const QString& serverUrl = {});

    /// Opens and loads a project of the signed-in user; false when the load fails.
    bool open(const QString& projectUuid);
    /// Sends one heartbeat, and waits for its answer and for the re-sync that it starts.
    void beat();
    /// Re-syncs and waits for the end.
    void pull();
    void waitUntilSent();

    using Commands = std::map<QString, std::function<json::value(const json::value& argument)>>;
    /// The main loop of a program that a `ClientProcess` drives, which can add commands of its own.
    int serve(Commands commands = {});

    TestPlatform platform{qEnvironmentVariable(DATA_DIR_VARIABLE)};
    ModelServices model;
    SyncServices sync;
    /// What the user would have been told.
    QStringList messages;
};

} // namespace lumetra::test
