/*
 * Drives the project grid through its frame, menu bar and new-project form against a real server.
 * The proxy holds, drops or replaces chosen replies, so that a test can act while a request is
 * under way or after it has failed. Tests call showCards first, act on the list or the form, and
 * then use names(), which waits for the grid to settle before it reads. Where the server's own
 * state matters, they ask it directly or count the requests that passed the proxy.
 */
#include "BrowserFixture.h"
#include "browser/menu/ContentFrameHandler.h"
#include "support/Outcome.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

#include <QAbstractItemModelTester>

namespace lumetra::test {
namespace {

struct ProjectGrid : BrowserFixture {
    /// Waits until nothing is under way.
    QStringList names() {
        // A finished load is not enough: each listed project has to be available for actions
        // again, or the next step of a test could be ignored.
        EXPECT_TRUE(waitUntil([&] {
            return !list.isLoading() && std::ranges::all_of(list.projects(), [&](const ProjectMeta& project) {
                return list.available(project.uuid) != nullptr;
            });
        }));
        QStringList result;
        for (const ProjectMeta& project : list.projects())
            result << project.name;
        return result;
    }

    static bool isInTrash(const ProjectMeta& project) {
        // Asks the server, so the answer does not depend on what the grid shows.
        return resultOf(ProjectMetaNetworkDataSource::getSingle, project.uuid).deleted;
    }

    void showCards() {
        frame.InitializeContentFrameHandler();
        // Called for its wait; the names are not needed here.
        names();
    }

    ContentFrameHandler frame;
    // The list belongs to the grid in `frame`, and the tester watches that list, so the three
    // members depend on this order. Fatal makes a model that breaks Qt's rules abort the run.
    ProjectListModel& list = *frame.grid()->projects();
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ProjectGrid, ALateReplyDoesNotFillAnotherList) {
    createProject("Live");
    resultOf(ProjectMetaNetworkDataSource::deleteSingle, createProject("Trashed"));
    showCards();

    // Holds the trash list back, so that it arrives after the user has returned to the live
    // projects.
    proxy.inject(Fault::HoldReply, "getList", 1);
    frame.OnPtSwitchStanceChanged(true);
    // Switching empties the list at once, before any reply, so cards of the other kind are not
    // left on show.
    EXPECT_EQ(list.rowCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    frame.OnPtSwitchStanceChanged(false);
    EXPECT_EQ(names(), QStringList{"Live"});

    proxy.release();
    // Gives the late reply time to be handled; without the pause the next check could pass before
    // it arrives.
    runEventsFor(std::chrono::milliseconds(200));
    EXPECT_EQ(names(), QStringList{"Live"});
    // The model has one row more than there are projects.
    EXPECT_EQ(list.rowCount(), 2);
}

TEST_F(ProjectGrid, ACardTakesNoSecondActionUntilItsListIsNew) {
    const ProjectMeta amp = createProject("Amp");
    showCards();
    proxy.inject(Fault::HoldReply, "getList", 1);
    list.DeleteProject(amp.uuid);
    list.DeleteProject(amp.uuid);
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    // The deletion has gone through by now, but the new list is still held back. The old card must
    // therefore refuse all three actions, just as it refused the second deletion above.
    list.DeleteProject(amp.uuid);
    list.DuplicateProject(amp.uuid);
    list.OpenProject(amp.uuid);
    EXPECT_EQ(SmartProjectManager::Instance().project(), nullptr);

    proxy.release();
    EXPECT_EQ(names(), QStringList{});
    EXPECT_EQ(proxy.count("deleteMeta"), 1);
    EXPECT_TRUE(isInTrash(amp));
}

TEST_F(ProjectGrid, DeletingWhatWasTrashedElsewhereLeavesItInTheTrash) {
    const ProjectMeta amp = createProject("Amp");
    showCards();
    // Trashes the project without the grid's knowledge, so its card is out of date when it is
    // deleted.
    resultOf(ProjectMetaNetworkDataSource::deleteSingle, amp);
    list.DeleteProject(amp.uuid);
    EXPECT_EQ(names(), QStringList{});
    EXPECT_TRUE(isInTrash(amp));
}

TEST_F(ProjectGrid, AReloadTouchesOnlyTheRowsThatDiffer) {
    createProject("A");
    const ProjectMeta middle = createProject("B");
    createProject("C");
    showCards();
    // Persistent indexes follow their rows through inserts and removals but turn invalid when a
    // model is reset. `first` starts on C in row 0 and must still find it in row 1, behind the new
    // copy.
    const QPersistentModelIndex first = list.index(0), last = list.index(2);

    list.DuplicateProject(middle.uuid);
    EXPECT_EQ(names(), (QStringList{"B (copy)", "C", "B", "A"}));
    list.DeleteProject(middle.uuid);
    EXPECT_EQ(names(), (QStringList{"B (copy)", "C", "A"}));
    EXPECT_EQ(first.data(ProjectListModel::Name), "C");
    EXPECT_EQ(last.data(ProjectListModel::Name), "A");
}

TEST_F(ProjectGrid, FailuresAreReported) {
    const ProjectMeta amp = createProject("Amp");
    showCards();
    // The HTTP status reports success but the content is not the expected answer, which has to
    // count as a failure. The proxy answers by itself, so the server keeps the project.
    proxy.answer("deleteMeta", 200, R"({"data":"GONE_FISHING"})", 1);
    list.DeleteProject(amp.uuid);
    EXPECT_TRUE(toasts(uiText("project_not_deleted")));
    EXPECT_EQ(names(), QStringList{"Amp"});

    refuseNext("getMeta");
    list.OpenProject(amp.uuid);
    // An empty argument fills the placeholder, since toasts() compares just the beginning of the
    // message.
    EXPECT_TRUE(toasts(uiText("project_loading_failed", QString())));
    EXPECT_EQ(SmartProjectManager::Instance().project(), nullptr);
}

TEST_F(ProjectGrid, TheSwitchAndTheListAlwaysAgree) {
    createProject("Amp");
    showCards();
    frame.OnPtSwitchStanceChanged(true);
    // Choosing the menu entry has to turn the trash off as well, or the switch and the list would
    // disagree.
    frame.bar()->OnButtonClicked(MainMenuBar::MY_PROJECTS);
    EXPECT_FALSE(frame.grid()->showsTrash());
    EXPECT_EQ(names(), QStringList{"Amp"});

    frame.OpenProjectSettingsForSelectedProject(list.projects().front().uuid);
    EXPECT_FALSE(frame.isSwitchShown());
    // The menu changes while the settings are open, so closing them must show the new choice and
    // not the list they were opened from.
    frame.bar()->OnButtonClicked(MainMenuBar::SHARED_WITH_ME);
    frame.CloseProjectSettings();
    EXPECT_EQ(frame.title(), "Shared with me");
    EXPECT_FALSE(frame.isSwitchShown());
    EXPECT_EQ(names(), QStringList{});
}

TEST_F(ProjectGrid, TheFormStaysOpenUntilTheProjectExists) {
    showCards();
    NewProjectCard& form = *frame.grid()->newProjectCard();
    form.OnOpenNewProjectButtonClicked();
    // A name needs 1 to 16 characters and a description at most 64. The name is checked first:
    // with lengths 0 and 65 just the name is marked, and with 16 and 65 just the description.
    for (const auto& [nameLength, descriptionLength] : {std::pair{0, 65}, {17, 0}, {16, 65}}) {
        form.name()->reset(QString(nameLength, 'n'));
        form.description()->reset(QString(descriptionLength, 'd'));
        form.OnSaveNewProjectButtonClicked();
        EXPECT_FALSE(form.isBusy());
        EXPECT_EQ(form.name()->isRejected(), nameLength != 16);
        EXPECT_EQ(form.description()->isRejected(), nameLength == 16);
    }

    form.description()->setText(QString(64, 'd'));
    // The refusal must leave the form open with its texts, because the next press sends them again
    // unchanged.
    refuseNext("pushMeta");
    form.OnSaveNewProjectButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return !form.isBusy(); }));
    EXPECT_TRUE(form.isOpen());
    EXPECT_EQ(form.errorText(), uiText("project_error_not_allowed"));

    form.OnSaveNewProjectButtonClicked();
    // This press falls into the running request and is ignored, so the count ends at 2: the
    // refused request and the successful one.
    form.OnSaveNewProjectButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return !form.isOpen(); }));
    EXPECT_EQ(names(), QStringList{QString(16, 'n')});
    EXPECT_EQ(proxy.count("pushMeta"), 2);
}

TEST_F(ProjectGrid, AProjectWhoseReplyWasLostGetsItsCardAtOnce) {
    showCards();
    NewProjectCard& form = *frame.grid()->newProjectCard();
    form.OnOpenNewProjectButtonClicked();
    form.name()->setText("Amp");
    // The server creates the project but its answer is lost, so the form reports an error for
    // something that worked.
    proxy.inject(Fault::DropReply, "pushMeta", 1);
    form.OnSaveNewProjectButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return !form.isBusy(); }));
    EXPECT_NE(form.errorText(), "");
    // The list may load again later than the form becomes idle, so names() is repeated until the
    // card is there.
    EXPECT_TRUE(waitUntil([&] { return names() == QStringList{"Amp"}; })) << "the card shows that it exists";
    // The creation is not sent a second time.
    EXPECT_EQ(proxy.count("pushMeta"), 1);
}

} // namespace
} // namespace lumetra::test
