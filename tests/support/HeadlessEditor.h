#pragma once

#include "app/dialogs/ToastManager.h"
#include "editor/EditorServices.h"
#include "support/HeadlessClient.h"

namespace lumetra::test {

/// A client with a running layout editor and a raster of 1 mm. Without an open project its edits are recorded, but
/// not pushed.
struct HeadlessEditor : HeadlessClient {
    explicit HeadlessEditor(InputMode inputMode = InputMode::Touch, const QString& serverUrl = {})
        : HeadlessClient(serverUrl) {
        model.settings.setRasterSize(1);
        editing.input.setInputMode(inputMode);
        editing.input.start();
    }

    ToastManager toasts;
    EditorServices editing;
};

} // namespace lumetra::test
