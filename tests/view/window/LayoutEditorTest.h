#pragma once

#include "editor/camera/CameraController.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "support/BoardScreenTest.h"
#include "support/Edits.h"
#include "support/TestAccount.h"
#include "support/Wait.h"
#include "sync/SmartProjectManager.h"

namespace lumetra::test {

/// Ada in the layout editor, with a project on the real server.
class LayoutEditorTest : public BoardScreenTest {
protected:
    void openNewProject(InputMode mode = InputMode::Touch) {
        configuration.inputMode = mode;
        startServer();
        start();
        // Of the other editor only the way back plays a part here.
        SceneManager::Instance().registerScene(PcbLevels::SCHEMATIC_EDITOR,
                                               QUrl("qrc:/qt/qml/Lumetra/View/EditorSwitchButton.qml"));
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

    void close() {
        ui().tap("bt_close");
        waitForScene(PcbLevels::MAIN_MENU_PG);
    }

    void reopen() {
        close();
        open(project);
    }

    /// Unfolds the group that holds the button, if it is not on the toolbar.
    void chooseTool(const QString& button) {
        for (const QQuickItem* group : ui().item("bt_zoom")->parentItem()->childItems()) {
            if (group->objectName() != button && group->property("tools").toStringList().contains(button))
                ui().tap(group->objectName());
        }
        ui().tap(button);
    }

    void enter(const QString& row, const QString& text) {
        ui().fill(row, text);
        ui().key(Qt::Key_Return);
    }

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
