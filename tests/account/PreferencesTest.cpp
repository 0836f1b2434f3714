/*
 * Checks that a user's units and a project's editor settings survive the trip to the server and
 * back, and that text which cannot be read falls back in a fixed way. The tests with a server
 * change the settings model, save it, change the model again and then load, so the second change
 * shows whether the value really came back. Saves and loads finish on the event loop, which is why
 * the checks after them wait. The last test parses remote values without server or fixture.
 */
#include "AccountFixture.h"
#include "account/login/LogoutHandler.h"
#include "account/preferences/RemoteParameter.h"
#include "account/preferences/RemoteParameterRepository.h"
#include "account/preferences/UserPreferenceRepository.h"
#include "account/users/UserRepository.h"
#include "protocol/ApiPaths.h"
#include "support/FaultProxy.h"

namespace lumetra::test {
namespace {

using ServerPreferences = AccountFixture;
using namespace UserPreferenceRepository;

TEST_F(ServerPreferences, MilsComeBackWithTheUser) {
    signUp();
    model.settings.setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    // The save outlives its caller and its session.
    HttpClient::Instance().clearCookies();
    saveCurrentUserSettings();
    // Nobody here receives the result of the save, so the server is asked until it has the record.
    // The assertion stops the test before the next line would dereference an empty optional.
    ASSERT_TRUE(
        waitUntil([] { return resultOf(loadFromNetwork, UserPreferenceType::USER_PREFERENCE, "").has_value(); }));
    EXPECT_EQ(resultOf(loadFromNetwork, UserPreferenceType::USER_PREFERENCE, "")->data,
              R"({"unit_system":"IMPERIAL_MIL"})");

    // Moves the model off the saved value; otherwise the last check would hold before the user is
    // loaded.
    model.settings.setActiveUnitSystem(UnitSystem::METRIC_MM);
    UserRepository::acquireUser(&holder);
    EXPECT_TRUE(waitUntil([&] { return model.settings.ActiveUnitSystem() == UnitSystem::IMPERIAL_MIL; }));
}

TEST_F(ServerPreferences, AReplyThatArrivesAfterSignOutLeavesTheUnitsOfTheNextUser) {
    FaultProxy proxy{server.address()};
    configuration.serverUrl = proxy.url();
    signUp();
    model.settings.setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    saveCurrentUserSettings();
    // The record must be stored before the model goes back to millimetres, or the held reply would
    // carry nothing that could change the units.
    ASSERT_TRUE(
        waitUntil([] { return resultOf(loadFromNetwork, UserPreferenceType::USER_PREFERENCE, "").has_value(); }));

    model.settings.setActiveUnitSystem(UnitSystem::METRIC_MM);
    proxy.inject(FaultProxy::Fault::HoldReply, ApiPaths::GET_PREFERENCES, 1);
    UserRepository::acquireUser(&holder);
    // The order matters: the reply has to be held before the logout and let go after it. A logout
    // before the request is under way would not produce a late reply.
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    Logout::doLogout();
    proxy.release();
    const auto& counters = sync.net.interceptor;
    // A reply may count as a success or an error, so both are added up. The extra 100 ms of events
    // then gives a late handler time to change the units, since waiting for nothing to happen has
    // no end of its own.
    ASSERT_TRUE(waitUntil(
        [&] { return counters.responseCounterSuccess + counters.responseCounterError == counters.requestCounter; }));
    runEventsFor(std::chrono::milliseconds(100));
    EXPECT_EQ(model.settings.ActiveUnitSystem(), UnitSystem::METRIC_MM);
}

TEST_F(ServerPreferences, EditorSettingsBelongToTheirProject) {
    signUp();
    EXPECT_EQ(errorOf(saveCurrentEditorSettings), 999);
    const ProjectMeta amp = createProject("Amp");
    sync.projects.openProject(amp);
    model.settings.setRasterSize(0.635f);
    resultOf(saveCurrentEditorSettings);

    model.settings.setRasterSize(2);
    const auto apply = [](const ProjectMeta& project) {
        return updateEditorSettingsObject(resultOf(loadFromNetwork, UserPreferenceType::EDITOR_SETTINGS, project.uuid));
    };
    // Nothing was saved for "Clock", so the update reports false and the raster stays 2. For "Amp"
    // it turns from 2 back to 0.635.
    EXPECT_FALSE(apply(createProject("Clock")));
    EXPECT_EQ(model.settings.RasterSize(), 2);
    EXPECT_TRUE(apply(amp));
    EXPECT_EQ(model.settings.RasterSize(), 0.635f);
}

TEST_F(ServerPreferences, ADamagedRecordChangesNothingAndAnUnknownUnitIsMetric) {
    model.settings.setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    int announced = 0;
    QObject::connect(&model.settings, &PcbEditorSettings::unitChanged, [&] { ++announced; });
    for (const char* data : {"", "{}", "[1]", "{unit"})
        EXPECT_FALSE(updateUserSettings(UserPreference{.data = data})) << data;
    EXPECT_EQ(announced, 0);

    // A well-formed record with an unknown unit is accepted: mils become millimetres, which is the
    // one announced change. The four damaged records before it announce none.
    EXPECT_TRUE(updateUserSettings(UserPreference{.data = R"({"unit_system":"CUBITS"})"}));
    EXPECT_EQ(model.settings.ActiveUnitSystem(), UnitSystem::METRIC_MM);
    EXPECT_EQ(announced, 1);
}

TEST_F(ServerPreferences, ARemoteParameterFallsBackToItsDefault) {
    server.restart({{"remote.parameter", "limit = 12"}});
    signUp();
    // The value arrives by callback, so an optional tells "no answer yet" from any number.
    const auto limit = [this] {
        std::optional<int> result;
        RemoteParameterRepository::getInt("limit", 5, &holder, [&](int value) { result = value; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result;
    };
    EXPECT_EQ(limit(), 12);
    // The callback still comes without a server, and gives the default 5 and not the 12 read
    // earlier.
    server.kill();
    EXPECT_EQ(limit(), 5);
}

TEST(RemoteParameter, GivesTheDefaultForWhatItCannotReadAndZeroForNothing) {
    EXPECT_EQ(RemoteParameter{"-12"}.getAsInt(5), -12);
    // 4294967296 is 2^32 and does not fit an int; cutting it to 32 bits would give 0 instead of
    // the default.
    for (const char* text : {"12.5", "", "abc", "4294967296"})
        EXPECT_EQ(RemoteParameter{text}.getAsInt(5), 5) << text;
    EXPECT_TRUE(RemoteParameter{" tRue "}.getAsBool(false));
    EXPECT_FALSE(RemoteParameter{"False"}.getAsBool(true));
    // "0" is not taken for false. It counts as unreadable, so the default decides.
    EXPECT_TRUE(RemoteParameter{"0"}.getAsBool(true));
    EXPECT_EQ(RemoteParameter{"0.25"}.getAsFloat(5), 0.25f);
    EXPECT_EQ(RemoteParameter{"1e99"}.getAsFloat(5), 5);
    EXPECT_EQ(RemoteParameter{""}.getAsString("default"), "default");

    // Without a text the result is zero or false whatever the default is, unlike the empty text
    // above, which gives the default.
    EXPECT_EQ(RemoteParameter{}.getAsInt(5), 0);
    EXPECT_EQ(RemoteParameter{}.getAsFloat(5), 0);
    EXPECT_FALSE(RemoteParameter{}.getAsBool(true));
}

} // namespace
} // namespace lumetra::test
