#pragma once

#include "editor/camera/CameraController.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "support/BoardScreenTest.h"
#include "support/EditorSteps.h"
#include "support/Edits.h"
#include "support/Outcome.h"
#include "support/TestAccount.h"
#include "support/Wait.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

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

    static PCBElementsHolder& store() { return PCBElementsHolder::Instance(); }
    static SmartProjectManager& projects() { return SmartProjectManager::Instance(); }
    static size_t snippetCount() { return projects().container().snippets().size(); }

    ProjectMeta project;
};

} // namespace lumetra::test
