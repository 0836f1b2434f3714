#pragma once

#include "app/dialogs/ToastManager.h"
#include "editor/camera/CameraController.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "support/BoardScreenTest.h"
#include "support/EditorSteps.h"
#include "support/Edits.h"
#include "support/LogCapture.h"
#include "support/Outcome.h"
#include "support/TestAccount.h"
#include "support/Wait.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

#include <functional>

namespace lumetra::test {

/// Ada in the layout editor, with a project on the real server.
class LayoutEditorTest : public BoardScreenTest {
protected:
    void openNewProject(InputMode mode = InputMode::Touch) {
        configuration.inputMode = mode;
        startServer();
        start();
        signUp("Ada");
        project = createProject("Amplifier");
        open(project);
    }

    void open(const ProjectMeta& meta) {
        bool loaded = false;
        QObject context;
        projects().openProject(meta).loadDataFromNetwork(false, &context, [&] { loaded = true; });
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        openScene(PcbLevels::LAYOUT_EDITOR_PG);
    }

    void close() { closeEditorOnScreen(ui()); }

    void reopen() {
        close();
        open(project);
    }

    /// As Bob, who may only read it.
    void reopenAsReader() {
        ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
        const TestAccount bob = registerAccount("Bob");
        shareProject(project, bob, AccessControll::READER);
        signIn(bob);
        open(stored(project));
    }

    /// As the server has it.
    static ProjectMeta stored(const ProjectMeta& meta) {
        return resultOf(ProjectMetaNetworkDataSource::getSingle, meta.uuid);
    }

    void chooseTool(const QString& button) { chooseToolOnScreen(ui(), button); }
    void enter(const QString& row, const QString& text) { changePropertyOnScreen(ui(), row, text); }

    /// As an edit of this device.
    static ElementPtr add(const ElementPtr& element) {
        commitEdit({creationOf(*element)});
        return store().FindElementByUuid(element->uuid);
    }

    /// Taps the buttons of the checks that are still to come, and of the route test, each brought in sight by `reach`
    /// first. Those to come say so; the route test writes its grid to the log. None changes the board or the tool.
    void tapTheChecks(const std::function<void()>& reach) {
        const size_t snippets = snippetCount();
        const EditorMode mode = PcbEditorSettings::Instance().ActiveMode();
        ToastManager& toasts = ToastManager::Instance();
        for (const char* button : {"bt_save_macro", "bt_drc", "bt_connectivity"}) {
            while (!toasts.text().isEmpty())
                toasts.dismiss();
            reach();
            ui().tap(button);
            EXPECT_EQ(toasts.text(), "Under development") << button;
        }
        const LogCapture log;
        reach();
        ui().tap("bt_autoroute");
        EXPECT_TRUE(log.contains("grid size: ") && log.contains("result points count: "))
            << log.lines().join('\n').toStdString();
        EXPECT_EQ(snippetCount(), snippets);
        EXPECT_EQ(store().elementList().size(), 1u);
        EXPECT_EQ(PcbEditorSettings::Instance().ActiveMode(), mode);
    }

    static PCBElementsHolder& store() { return PCBElementsHolder::Instance(); }
    static SmartProjectManager& projects() { return SmartProjectManager::Instance(); }
    static size_t snippetCount() { return projects().container().snippets().size(); }

    ProjectMeta project;
};

} // namespace lumetra::test
