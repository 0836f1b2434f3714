/*
 * Works the layout editor through its on-screen buttons, from choosing a tool to closing. A tool's
 * button may be folded away, so openerOf first looks for the button that unfolds it, in one of two
 * toolbar layouts told apart by whether behaviourPanel is found.
 */
#include "support/EditorSteps.h"

#include "platform/SceneManager.h"
#include "support/Wait.h"

namespace lumetra::test {
namespace {

/// The button from which `button` unfolds, or nothing if it is in sight.
QString openerOf(WindowDriver& ui, const QString& button) {
    if (ui.isShown(button))
        return {};
    if (const QQuickItem* menu = ui.find("behaviourPanel")) {
        for (const QQuickItem* row : menu->childItems()) {
            const QStringList buttons = row->property("buttons").toStringList();
            // The button of the row that is in sight stands for the folded ones, so tapping it
            // brings them out.
            if (buttons.contains(button))
                return *std::ranges::find_if(buttons, [&](const QString& each) { return ui.isShown(each); });
        }
        return {};
    }
    // Without that panel, the tool groups are siblings of bt_ruler, and the group that lists the
    // button is itself the opener.
    for (const QQuickItem* group : ui.item("bt_ruler")->parentItem()->childItems()) {
        if (group->property("tools").toStringList().contains(button))
            return group->objectName();
    }
    return {};
}

} // namespace

void chooseToolOnScreen(WindowDriver& ui, const QString& button) {
    ui.waitFor("bt_close");
    // Deselecting comes before the search, since openerOf judges by what is in sight at that
    // moment.
    if (ui.isShown("actionsPanel"))
        ui.tap("bt_deselect");
    if (const QString opener = openerOf(ui, button); !opener.isEmpty())
        ui.tap(opener);
    ui.tap(button);
}

void changePropertyOnScreen(WindowDriver& ui, const QString& row, const QString& text) {
    ui.fill(row, text);
    ui.key(Qt::Key_Return);
}

void resizeBoardOnScreen(WindowDriver& ui, float width, float height) {
    ui.tap("settings");
    ui.tap("boardSettings");
    changePropertyOnScreen(ui, "width", QString::number(width));
    changePropertyOnScreen(ui, "height", QString::number(height));
}

void exportOnScreen(WindowDriver& ui, const QString& format) {
    ui.tap("export");
    // The format completes the button's name: "pdf" would tap bt_export_pdf.
    ui.tap("bt_export_" + format);
    ui.tap("dialogAffirmative");
}

void closeEditorOnScreen(WindowDriver& ui) {
    ui.tap("bt_close");
    // The editor counts as closed only once the main menu is the active scene.
    if (!waitUntil([] { return SceneManager::Instance().activeScene() == PcbLevels::MAIN_MENU_PG; }))
        throw std::runtime_error("the editor did not close");
}

} // namespace lumetra::test
