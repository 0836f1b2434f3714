#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "support/BoardScreenTest.h"
#include "support/ClassicMenuSteps.h"
#include "support/EditorSteps.h"
#include "support/Edits.h"
#include "support/Outcome.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra::test {
namespace {

std::string nameOf(Design design) {
    return design == Design::New ? "new" : design == Design::Classic ? "classic" : "unified";
}

class DesignJourney : public BoardScreenTest {
protected:
    DesignJourney() { startServer(); }

    /// A pad and a track from it at the height `y`, each with a value that no tool starts with.
    void drawPadAndTrack(float y, const QString& drilling, const QString& trackWidth) {
        chooseToolOnScreen(ui(), "bt_throughhole");
        changePropertyOnScreen(ui(), "drilling", drilling);
        ui().tap(at({15, y}));
        EXPECT_FLOAT_EQ(newest<Pad>().hole.width, drilling.toFloat());

        chooseToolOnScreen(ui(), "bt_track");
        changePropertyOnScreen(ui(), "width", trackWidth);
        for (const MetricCoord point : {MetricCoord{15, y}, {30, y}, {40, y + 5}})
            ui().tap(at(point));
        ui().tap("bt_upper_menu_apply");
        EXPECT_FLOAT_EQ(newest<Track>().width, trackWidth.toFloat());
    }

    template <typename Element>
    static const Element& newest() {
        return dynamic_cast<const Element&>(*PCBElementsHolder::Instance().elementList().back());
    }

    static ProjectMeta projectOnServer() {
        const QString uuid = resultOf(ProjectListNetworkDataSource::getList, ProjectListType::OWN).at(0).uuid;
        return resultOf(ProjectMetaNetworkDataSource::getSingle, uuid);
    }
};

TEST_F(DesignJourney, AProjectEditedInOneDesignOpensUnchangedInTheOthers) {
    start();
    signUp("Ada");
    createProject("Amp");
    const auto openIn = [this](Design design) {
        configuration.design = design;
        restart();
        openProjectOnScreen(ui(), "Amp");
    };

    const std::array designs{Design::Classic, Design::Unified, Design::New};
    for (size_t turn = 0; turn < designs.size(); ++turn) {
        openIn(designs[turn]);
        drawPadAndTrack(15 + 10 * float(turn), QString("0.%1").arg(turn + 3), QString("0.%1").arg(45 + 10 * turn));
        const QString drawn = describeBoard();
        closeEditorOnScreen(ui());
        const int snippets = projectOnServer().syncInfoV2.value().commitCount;

        for (const Design other : {designs[(turn + 1) % 3], designs[(turn + 2) % 3]}) {
            SCOPED_TRACE("edited in " + nameOf(designs[turn]) + ", opened in " + nameOf(other));
            openIn(other);
            EXPECT_EQ(describeBoard(), drawn);
            closeEditorOnScreen(ui());
            EXPECT_EQ(projectOnServer().syncInfoV2.value().commitCount, snippets);
        }
    }
}

} // namespace
} // namespace lumetra::test
