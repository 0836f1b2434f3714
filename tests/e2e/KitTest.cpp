/*
 * Shows a gallery of the application's controls and dialogs in a real window and operates it once
 * by touch and once by mouse. The fixture creates two input fields in C++, hands them to the QML
 * scene by name and keeps pointers to them, so a test can act on the screen and check the value
 * behind it, or the reverse. The dialog tests open their dialogs from C++ over the same scene.
 */
#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/widgets/PcbSettingsInputField.h"
#include "main/Application.h"
#include "model/store/PcbEditorSettings.h"
#include "support/ApplicationTest.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace lumetra::test {
namespace {

using testing::Contains;

// The names email and trackWidth are not declared here; they are context properties that the
// fixture provides. The tests find controls by objectName or by visible text, so changing either
// breaks them.
constexpr auto GALLERY = R"(
ColumnLayout {
    spacing: 0
    PageHeader {
        title: "Amplifier"; subtitle: "Saved a minute ago"
        IconButton { iconName: "smd-pad"; text: "SMD pad"; active: true }
        IconButton { iconName: "undo"; text: "Undo"; enabled: false }
        IconButton {
            objectName: "more"; iconName: "more_vert"; text: "More"; onClicked: menu.open()
            AppMenu {
                id: menu
                AppMenuItem { text: "Duplicate"; iconName: "content_copy"; onTriggered: ToastManager.show("Duplicated") }
                AppMenuItem { text: "Delete"; iconName: "delete"; destructive: true }
            }
        }
    }
    ScrollColumn {
        Layout.fillWidth: true; Layout.fillHeight: true
        SegmentedControl { Layout.fillWidth: true; model: ["Mine", "Shared", "Trash"]; onActivated: i => currentIndex = i }
        Card {
            Layout.fillWidth: true
            InputField { objectName: "email"; Layout.fillWidth: true; label: "E-mail"; field: email; clearable: true }
            InputField { objectName: "password"; Layout.fillWidth: true; label: "Password"; password: true; iconName: "lock" }
            RowLayout {
                NumberField { objectName: "width"; label: "Width"; field: trackWidth }
                DropdownMenu { objectName: "layer"; Layout.alignment: Qt.AlignBottom; implicitWidth: 140; model: ["Top", "Bottom"] }
            }
        }
        RowLayout { AppSwitch { text: "Snap"; checked: true } Checkbox { objectName: "drills"; text: "Drills" } }
        RadioButtonField {
            objectName: "unit"; Layout.fillWidth: true; model: ["mm", "mil", "inch"]; currentIndex: 0
            disabledIndices: [2]; onActivated: i => currentIndex = i
        }
        RowLayout {
            AppButton { text: "Export"; iconName: "file_download" }
            AppButton { text: "Share"; kind: AppButton.Outlined; busy: true }
            AppButton { text: "Skip"; kind: AppButton.Flat }
        }
        ListRow { Layout.fillWidth: true; text: "Ada"; detail: "ada@example.org"; iconName: "person"; active: true }
        ListState { Layout.fillWidth: true; errorText: "No connection."; onRetry: { errorText = ""; empty = true } }
        FeatureDiscovery {}
    }
})";

// Each test gets a newly started application with the gallery on show, in the input mode given by
// the parameter.
class Kit : public ApplicationTest, public testing::WithParamInterface<InputMode> {
protected:
    void SetUp() override {
        // Has to precede start(), which brings the application up with this configuration.
        configuration.inputMode = GetParam();
        start();
        email = new PcbInputField(&application());
        email->CustomTextValidator = NewPcbEmailValidator();
        // The limit is 10 and one press of plus or minus moves the value by 0.1, in millimetres.
        width = new PcbSettingsButtonInputField({.maxValue = 10}, 0.1f, &application());
        QQmlContext* context = application().mainWindow().engine().rootContext();
        context->setContextProperty("email", email);
        context->setContextProperty("trackWidth", width);
        // Comes after the context properties are set, since the bindings in the gallery look them
        // up while the scene is being built.
        showQml(GALLERY);
    }

    PcbInputField* email = nullptr;
    PcbSettingsButtonInputField* width = nullptr;
};

// With the empty prefix the tests are named Kit.ControlsAnswerToInput/Touch and so on.
INSTANTIATE_TEST_SUITE_P(, Kit, testing::Values(InputMode::Touch, InputMode::Mouse),
                         [](const auto& info) { return info.param == InputMode::Touch ? "Touch" : "Mouse"; });

TEST_P(Kit, ControlsAnswerToInput) {
    ui().fill("email", "zoë@");
    // The half-typed address is validated by an explicit call. Further down, typing a valid
    // address removes the error without one.
    email->Validate();
    EXPECT_EQ(ui().text("email > error"), "Enter a valid e-mail address");
    ui().fill("password", "secret");
    ui().screenshotBothSizes("kit");
    ui().fill("email", "zoë@example.museum");
    EXPECT_FALSE(ui().isShown("email > error"));
    // The same action button has a different job in each field: here it clears the text, in the
    // password field below it reveals it.
    ui().tap("email > fieldAction");
    EXPECT_EQ(email->text(), "");

    ui().tap("password > fieldAction");
    // displayText is what the input paints, so it equals the typed text just when the password is
    // no longer masked.
    EXPECT_EQ(ui().item("password > input")->property("displayText"), "secret");
    ui().choose("layer", "Bottom");
    EXPECT_EQ(ui().item("layer")->property("currentIndex"), 1);
    ui().tap("drills");
    EXPECT_TRUE(ui().item("drills")->property("checked").toBool());
    ui().tap("unit > =mil");
    EXPECT_TRUE(ui().item("unit > option1")->property("checked").toBool());
    EXPECT_FALSE(ui().item("unit > option0")->property("checked").toBool());
    // Index 2 is listed in disabledIndices of the gallery.
    EXPECT_FALSE(ui().item("unit > option2")->isEnabled());
    // The gallery's own handler clears the error and sets empty, which swaps the retry button for
    // the empty state.
    ui().tap("retry");
    ui().waitFor("empty");

    ui().tap("more");
    ui().screenshot("kit-menu");
    ui().tap("=Duplicate");
    EXPECT_EQ(ui().text("toastText"), "Duplicated");
}

TEST_P(Kit, IconButtonsExplainThemselvesAndTabStaysInView) {
    const QPointF button = ui().reach("more");
    // A tooltip comes up by hovering with the mouse and by holding a finger down, so the press is
    // not released yet.
    GetParam() == InputMode::Mouse ? ui().hover(button) : ui().press(button);
    QObject* tip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Looked up anew on each poll, because the button may have no tooltip object yet.
        tip = ui().item("more")->findChild<QObject*>("toolTip");
        return tip && tip->property("opened").toBool();
    }));
    EXPECT_EQ(tip->property("text"), "More");
    ui().screenshot("kit-tooltip");
    if (GetParam() == InputMode::Touch) {
        // The finger leaves the button before it is lifted, so that the release does not count as
        // a tap and open the menu.
        ui().moveTo({10, 300});
        ui().release();
    } else {
        QQuickItem* more = ui().item("more");
        // The pointer still rests on the button here, so the tooltip has to give way to the menu
        // although the hover goes on.
        ui().click(button, Qt::LeftButton);
        ui().waitFor("=Duplicate");
        EXPECT_TRUE(waitUntil([&] { return !more->findChild<QObject*>("toolTip"); })) << "it lies over the menu";
        ui().key(Qt::Key_Escape);
        ui().waitUntilGone("=Duplicate");
    }

    ui().tap("email > input");
    // The limit of 20 presses ends the loop if the focus never arrives at the button.
    for (int presses = 0; presses < 20 && !ui().item("retry")->hasActiveFocus(); ++presses)
        ui().key(Qt::Key_Tab);
    // A point 48 below the top of the button must still lie inside the window, which holds if the
    // column scrolled along with the focus.
    EXPECT_LT(ui().pointIn("retry", {0, 48}).y(), ui().window().height());
}

// German writes a decimal comma, yet the field is expected to read and show a point. The value
// behind it stays in millimetres whatever the unit: 50 mil × 0.0254 = 1.27 mm.
TEST_P(Kit, LengthFieldTakesMilsUnderAGermanLocale) {
    QLocale::setDefault(QLocale(QLocale::German));
    PcbEditorSettings::Instance().setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    ui().fill("width", "50");
    ui().key(Qt::Key_Return);
    EXPECT_FLOAT_EQ(width->Value(), 1.27f);
    EXPECT_EQ(ui().text("width"), "50.0 mil");

    PcbEditorSettings::Instance().setActiveUnitSystem(UnitSystem::METRIC_MM);
    // Millimetres are shown with two decimals, too few for 0.254. Entering and leaving the field
    // without typing must not write a rounded value back, hence the exact comparison.
    width->setValue(0.254f);
    ui().tap("width > input");
    ui().tap("email > input");
    EXPECT_EQ(width->Value(), 0.254f);

    ui().fill("width", "2.5");
    // Return is not pressed after typing, so the button must count from the text just entered: 2.5
    // + 0.1 gives 2.60.
    ui().tap("width > plus");
    EXPECT_EQ(ui().text("width"), "2.60 mm");
    // The default locale belongs to the whole process and would otherwise carry over into the
    // tests that follow.
    QLocale::setDefault(QLocale::system());
}

TEST_P(Kit, PromptIsConfirmedOnlyWithAValidText) {
    QStringList answers;
    UiDialogManager::ShowPrompt(&application(), {.title = "Invite a collaborator",
                                                 .body = "They will find the project under \"Shared with me\".",
                                                 .icon = "person_add",
                                                 .field = {.label = "E-mail", .validator = NewPcbEmailValidator()},
                                                 .affirmativeText = "Invite",
                                                 .onAffirmative = [&](const QString& text) { answers << text; }});
    // Nothing is tapped first, so this also relies on the prompt giving its field the focus.
    ui().type("ada");
    ui().key(Qt::Key_Return);
    EXPECT_THAT(ui().texts(), Contains("Enter a valid e-mail address"));
    EXPECT_FALSE(ui().item("dialogAffirmative")->isEnabled());
    ui().screenshotBothSizes("prompt");

    // Continues the text "ada" left from the refused attempt.
    ui().type("@example.org");
    ui().tap("dialogAffirmative");
    ui().waitUntilGone("prompt");
    // Exactly one answer shows that the earlier Return did not call the handler.
    EXPECT_EQ(answers, QStringList{"ada@example.org"});
}

TEST_P(Kit, DialogsStackAndKeepInputFromTheScene) {
    int backPresses = 0;
    QObject::connect(&AppShell::Instance(), &AppShell::backPressed, &application(), [&] { ++backPresses; });
    // The position is taken while nothing covers the checkbox, so that it can be tapped blindly
    // through the dialog later.
    const QPointF checkbox = ui().reach("drills");

    const auto progress = UiDialogManager::ShowProgressLinear(&application(), "Loading the board…", "Amplifier");
    // None of these three may close the progress dialog: Escape, a tap on the checkbox beneath it
    // and a tap near the window's corner. That the checkbox stayed off is checked at the end.
    ui().key(Qt::Key_Escape);
    ui().tap(checkbox);
    ui().tap(QPointF(5, 5));
    ASSERT_TRUE(ui().isShown("progress"));
    bool undone = false;
    ToastManager::Instance().showSnackbar("Moved to the trash", "Undo", &application(), [&] { undone = true; });
    // A toast must remain usable while a dialog blocks the scene.
    ui().tap("toastAction");
    EXPECT_TRUE(undone);

    bool kept = false;
    UiDialogManager::ShowAlertWithCheckbox(&application(), {.title = "Delete <b>Amplifier</b>?",
                                                            .body = "This cannot be undone.",
                                                            .affirmativeText = "Delete",
                                                            .dismissiveText = "Keep",
                                                            .onDismissive = [&] { kept = true; },
                                                            .destructive = true});
    ui().tap("dialogCheckbox");
    // The choice is stored as soon as the box is ticked, before the alert is answered.
    EXPECT_EQ(Preferences::Instance().getInt(PreferenceKeys::KEY_SUCCESFULL_EXPORT_DONT_SHOW_AGAIN), 1);
    ToastManager::Instance().show("The project was duplicated");
    ui().screenshotBothSizes("alert");
    // Escape goes to the topmost dialog and counts as its dismissive answer; the progress dialog
    // underneath stays.
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("alert");
    EXPECT_TRUE(kept);
    // Sampled with the progress dialog still open. The same pixel must be brighter after Hide(),
    // which shows that the dimming went away with the last dialog.
    const QColor dimmed = ui().grab().pixelColor(2, 2);

    progress->Hide();
    ui().waitUntilGone("progress");
    EXPECT_GT(ui().grab().pixelColor(2, 2).value(), dimmed.value());
    EXPECT_FALSE(ui().item("drills")->property("checked").toBool());
    // The two presses of Escape so far were taken by the dialogs. With none left, the next one
    // arrives at the shell as a back press.
    EXPECT_EQ(backPresses, 0);
    ui().key(Qt::Key_Escape);
    EXPECT_EQ(backPresses, 1);
}

} // namespace
} // namespace lumetra::test
