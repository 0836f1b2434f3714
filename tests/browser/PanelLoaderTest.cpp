/*
 * Checks how panels replace, cover and return to one another, and how the project grid spreads its
 * tiles. Recorder panels are children of one scene, which the loader is bound to, and they write
 * their loads and unloads into one shared list. A test drives the loader and then takes that list,
 * which empties it, so each check sees just the steps since the last one.
 */
#include "browser/classic/navigation/PanelLoader.h"

#include "browser/classic/projects/ProjectsResponsiveGridView.h"

#include <gmock/gmock.h>

namespace lumetra {
namespace {

using testing::ElementsAre;

class PanelNavigation : public testing::Test {
protected:
    struct Recorder : IPcbPanel {
        Recorder(Panel panel, PanelNavigation& test) : IPcbPanel(panel), calls(test.m_calls) { setParent(&test.scene); }
        void onLoaded(const PanelDataObject& data) override {
            calls.push_back(name().toStdString() + (data.has_value() ? " loaded with data" : " loaded"));
        }
        void onUnloaded() override { calls.push_back(name().toStdString() + " unloaded"); }

        std::vector<std::string>& calls;
    };

    // The body runs after the members are built, so both panels are already in the scene when it
    // is bound.
    PanelNavigation() { loader.bindPanels(scene); }

    std::vector<std::string> takeCalls() { return std::exchange(m_calls, {}); }

    std::vector<std::string> m_calls;
    // Declared before the panels so that they are destroyed first and detach themselves; otherwise
    // the scene would try to delete objects that are members.
    QObject scene;
    Recorder projects{Panel::PROJECTS, *this};
    Recorder about{Panel::ABOUT, *this};
    PanelLoader loader;
};

TEST_F(PanelNavigation, LoadingReplacesThePanelAndClosingReturnsToIt) {
    loader.load(Panel::PROJECTS);
    loader.load(Panel::ABOUT, 1);
    EXPECT_THAT(takeCalls(),
                ElementsAre("project_panel loaded", "project_panel unloaded", "about_panel loaded with data"));
    EXPECT_FALSE(projects.isShown());

    // The value given to close goes to the panel that comes back, which therefore loads with data.
    loader.close(Panel::ABOUT, 1);
    EXPECT_THAT(takeCalls(), ElementsAre("project_panel loaded with data"));
    EXPECT_TRUE(projects.isShown());
    EXPECT_FALSE(about.isShown());

    loader.close(Panel::PROJECTS);
    // The second close changes nothing, and PROJECTS stays the current panel even though it is
    // hidden.
    loader.close(Panel::PROJECTS);
    EXPECT_THAT(takeCalls(), ElementsAre());
    EXPECT_FALSE(projects.isShown());
    EXPECT_EQ(loader.CurrentPanel(), Panel::PROJECTS);
}

TEST_F(PanelNavigation, LoadingOverOrLoadingTheCurrentPanelHidesNothing) {
    loader.load(Panel::ABOUT);
    loader.loadOver(Panel::PROJECTS);
    // Loading the current panel once more reports a load without an unload before it.
    loader.load(Panel::PROJECTS);
    EXPECT_THAT(takeCalls(), ElementsAre("about_panel loaded", "project_panel loaded", "project_panel loaded"));
    EXPECT_TRUE(about.isShown());
    EXPECT_GT(projects.property("depth").toInt(), about.property("depth").toInt());
    EXPECT_FALSE(about.property("current").toBool());

    // The scene has no panel for EXPORTS, yet the load still clears the screen. The unload is
    // reported for the upper panel alone, though both are hidden.
    loader.load(Panel::EXPORTS);
    EXPECT_THAT(takeCalls(), ElementsAre("project_panel unloaded"));
    EXPECT_FALSE(about.isShown() || projects.isShown());
}

TEST(ResponsiveGrid, SharesTheWidthThatTheTilesLeave) {
    ProjectsResponsiveGridView grid;
    grid.setProperty("viewportWidth", 1000);
    // Start and step are both 7.5 more than the 20 and 310 of the narrow view, so spare width is
    // shared evenly before and between the tiles.
    EXPECT_EQ(std::tuple(grid.itemCountPerRow(), grid.firstX(), grid.step()), std::tuple(3, 27.5, 317.5));
    grid.setProperty("viewportWidth", 320);
    EXPECT_EQ(std::tuple(grid.itemCountPerRow(), grid.firstX(), grid.step()), std::tuple(1, 20.0, 310.0));
}

} // namespace
} // namespace lumetra
