/*
 * Starts the editor's parts when the scene starts and stops them when it is destroyed. The project
 * is drawn first, then its settings are applied, and then input begins. While the scene lives, the
 * project manager holds a function that can take a picture of the board.
 */
#include "view/LayoutEditor.h"

#include "app/PcbApplication.h"
#include "app/images/UniversalImageResizer.h"
#include "base/PcbLog.h"
#include "editor/InputHandler.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"
#include "view/StoredEditorSettings.h"
#include "view/render/BoardCover.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "Editor";

} // namespace

LayoutEditor::LayoutEditor(QObject* parent) : BaseBehaviourWithNetworkListener("LayoutEditor", parent) {}

LayoutEditor::~LayoutEditor() {
    InputHandler::Instance().stop();
    // The stored function captures `this`, so it is replaced by an empty one before the object is
    // gone.
    SmartProjectManager::Instance().setCoverCapture({});
}

void LayoutEditor::Start() {
    BaseBehaviourWithNetworkListener::Start();
    if (PcbApplication::Instance().NavigationHistory().size() <= 1)
        PcbLog::d(LOGTAG,
                  "********* EDITOR STARTED IN DEV MODE AS ALONE INSTANCE - Most errors are expected ! *********");

    ProjectDrawer::Instance().draw();
    StoredEditorSettings::Instance().applyOnce();
    InputHandler::Instance().start();
    if (m_board)
        offerCover();
}

void LayoutEditor::offerCover() {
    SmartProjectManager::Instance().setCoverCapture([this](int quality, QObject* context, auto onCaptured) {
        InputHandler::Instance().commitPendingWork();
        // The inner callback copies `quality` and `onCaptured`, so it does not depend on the
        // variables of this call.
        BoardCover::capture(*m_board, context, [=](const QImage& image) {
            onCaptured(UniversalImageResizer::encodeToJpg(image, quality));
        });
    });
}

} // namespace lumetra
