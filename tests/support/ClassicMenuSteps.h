#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/images/PcbImagePicker.h"
#include "support/BrowserSteps.h"

#include <QFileInfo>
#include <QImage>

/// Steps through the main menu of the classic and unified designs; they go with those of BrowserSteps.h.
namespace lumetra::test::classic {

inline void answerPrompt(WindowDriver& ui, const QString& text) {
    ui.fill("firstField", text);
    ui.tap("dialogAffirmative");
    ui.waitUntilGone("firstField");
}

inline void createProjectOnScreen(WindowDriver& ui, const QString& name) {
    ui.tap("btnAddProject");
    answerPrompt(ui, name);
    ui.waitFor(cardOf(name));
}

/// `option` is "open", "restore", "delete", "copy", "share" or "info".
inline void chooseOption(WindowDriver& ui, const QString& project, const QString& option) {
    ui.tap(cardOf(project) + " > dots");
    ui.tap(option);
    ui.waitUntilGone(option);
}

inline void chooseAccountOption(WindowDriver& ui, const QString& text) {
    ui.tap("dropdown_settings");
    ui.tap("=" + text);
}

/// Answers the image picker that is open.
inline void pickFile(WindowDriver& ui, const QString& path) {
    ui.waitFor("=Load File");
    DialogManager::Instance().find<PcbImagePicker>()->choose(QFileInfo(path).path());
    ui.tap("=" + QFileInfo(path).fileName());
    ui.tap("=Load");
}

/// Saves a picture of one colour at `path`, and picks it.
inline void pickPicture(WindowDriver& ui, const QString& path, const QColor& color) {
    QImage picture(900, 600, QImage::Format_RGB32);
    picture.fill(color);
    picture.save(path);
    pickFile(ui, path);
}

} // namespace lumetra::test::classic
