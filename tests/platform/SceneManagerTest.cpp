/*
 * Checks that a requested scene is entered only once the event loop runs, that a later request
 * replaces one still waiting, and that a request made while a scene is being entered is carried
 * out as well.
 */
#include "platform/SceneManager.h"

#include "support/Printers.h"
#include "support/Wait.h"

namespace lumetra {
namespace {

TEST(SceneManager, ChangesAfterTheEventAndOnlyToTheLastRequest) {
    SceneManager scenes;
    QStringList entered;
    QObject::connect(&scenes, &SceneManager::sceneChanged, [&](const QString& name) {
        entered << name;
        if (name == PcbLevels::MAIN_MENU_PG)
            scenes.loadScene(PcbLevels::LOGIN_PG);
    });

    // The second request replaces the first, so the layout editor never appears among the entered
    // scenes.
    scenes.loadScene(PcbLevels::LAYOUT_EDITOR_PG);
    scenes.loadScene(PcbLevels::MAIN_MENU_PG);
    EXPECT_TRUE(entered.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return scenes.activeScene() == PcbLevels::LOGIN_PG; }));
    EXPECT_EQ(entered, (QStringList{PcbLevels::MAIN_MENU_PG, PcbLevels::LOGIN_PG}));
}

} // namespace
} // namespace lumetra
