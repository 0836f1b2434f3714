/*
 * Turns button presses and outcomes into constants that are called like functions. An Event is
 * just three texts and a flag; its call operator, defined beside PcbAnalytics, looks up the open
 * project if the flag asks for it, builds the JSON with CommonEvent() and hands it to logEvent(),
 * where it waits for the next flush. Login, password and editor session events are spelled out in
 * full, while the editor's buttons go through editorButton(), which fixes their category and
 * group.
 */
#pragma once

/// The events of the user interface. Each call queues one; where analytics do not run, it does nothing.
namespace lumetra::PcbAnalyticsHelper {

// The category tells a press from an outcome: "Login with Email" is a ButtonClick, while the
// "Success" or "Failed" of a login is a Result.
inline constexpr auto CATEGORY_BTN_CLICK = "ButtonClick";
inline constexpr auto CATEGORY_RESULT = "Result";
// Takes the place of the two categories above for the start and close of an editor.
inline constexpr auto EDITOR_BASE_EVENT = "EDITOR_BASE_EVENT";

inline constexpr auto GROUP_LOGIN = "Login Screen";
inline constexpr auto GROUP_RESETPASSWORD = "Reset password";
inline constexpr auto GROUP_EDITOR = "Editor";
// These two groups belong to the start and close events. Button presses carry GROUP_EDITOR
// instead, whichever editor they come from.
inline constexpr auto LAYOUT_EDITOR = "LAYOUT_EDITOR";
inline constexpr auto SCHEMATIC_EDITOR = "SCHEMATIC_EDITOR";

/// One kind of event, which is recorded by calling it: `PcbAnalyticsHelper::logUndoBtnClicked()`.
struct Event {
    // The texts are borrowed, not copied, so they must outlive the event; the string literals used
    // below last for the whole run. The constants fill these fields by position, so swapping two
    // of them would still compile but send each text under the wrong key.
    const char* category;
    const char* group;
    const char* name;
    /// Whether it names the open project.
    bool withProject = false;

    // Const, since the constants below could not be called otherwise. The project is looked up at
    // the call, not where the constant is defined.
    void operator()() const;
};

// Leaves `withProject` at false, so a button press does not name the project. It must stay
// constexpr, because constexpr variables are initialised from it.
constexpr Event editorButton(const char* name) {
    return {CATEGORY_BTN_CLICK, GROUP_EDITOR, name};
}

inline constexpr Event logLoginWithEmailBtnClicked{CATEGORY_BTN_CLICK, GROUP_LOGIN, "Login with Email"};
inline constexpr Event logLoginWithGoogleBtnClicked{CATEGORY_BTN_CLICK, GROUP_LOGIN, "Login with Google"};
inline constexpr Event logLoginWithTwitterBtnClicked{CATEGORY_BTN_CLICK, GROUP_LOGIN, "Login with Twitter"};
inline constexpr Event logLoginWithFacebookBtnClicked{CATEGORY_BTN_CLICK, GROUP_LOGIN, "Login with Facebook"};
// The password group sends "Success" and "Failed" as well, so the name has to be read together
// with its group.
inline constexpr Event logLoginSuccess{CATEGORY_RESULT, GROUP_LOGIN, "Success"};
inline constexpr Event logLoginFailed{CATEGORY_RESULT, GROUP_LOGIN, "Failed"};

inline constexpr Event logResetPasswordClicked{CATEGORY_BTN_CLICK, GROUP_RESETPASSWORD, "Reset Password"};
inline constexpr Event logResetPasswordSuccess{CATEGORY_RESULT, GROUP_RESETPASSWORD, "Success"};
inline constexpr Event logResetPasswordFailed{CATEGORY_RESULT, GROUP_RESETPASSWORD, "Failed"};

// The trailing true adds the uuid of the open project. A start recorded before the project is set,
// or a close recorded after it is gone, goes out without one.
inline constexpr Event logLayoutEditorStart{EDITOR_BASE_EVENT, LAYOUT_EDITOR, "Start", true};
inline constexpr Event logLayoutEditorClose{EDITOR_BASE_EVENT, LAYOUT_EDITOR, "Close", true};
inline constexpr Event logSchematicEditorStart{EDITOR_BASE_EVENT, SCHEMATIC_EDITOR, "Start", true};
inline constexpr Event logSchematicEditorClose{EDITOR_BASE_EVENT, SCHEMATIC_EDITOR, "Close", true};

// The text is what gets sent, and it need not match the constant: logApplyBtnClicked sends "Apply
// top". Renaming a constant leaves the data as it is, while editing its text makes a new event
// name.
inline constexpr Event logUndoBtnClicked = editorButton("Undo");
inline constexpr Event logRedoBtnClicked = editorButton("Redo");
inline constexpr Event logApplyBtnClicked = editorButton("Apply top");
inline constexpr Event logCloseBtnClicked = editorButton("Close");
inline constexpr Event logViewModeBtnClicked = editorButton("View");
inline constexpr Event logRulerBtnClicked = editorButton("Ruler");
inline constexpr Event logSelectionBtnClicked = editorButton("Selection");
inline constexpr Event logThPadBtnClicked = editorButton("TH Pad");
inline constexpr Event logSMDPadBtnClicked = editorButton("SMD Pad");
inline constexpr Event logTrackBtnClicked = editorButton("Track");
inline constexpr Event logArcBtnClicked = editorButton("Arc");
inline constexpr Event logRectangleBtnClicked = editorButton("Rectangle");
inline constexpr Event logPolygonBtnClicked = editorButton("Polygon");
inline constexpr Event logArcFilledBtnClicked = editorButton("Arc filled");
inline constexpr Event logRectangleFilledBtnClicked = editorButton("Rectangle filled");
inline constexpr Event logTextBtnClicked = editorButton("Text");
inline constexpr Event logMacroBtnClicked = editorButton("Macro");
inline constexpr Event logConnectionBtnClicked = editorButton("Connection");
inline constexpr Event logExportOpenerBtnClicked = editorButton("Export Opener Btn");
inline constexpr Event logPdfExportBtnClicked = editorButton("PDF export");
inline constexpr Event logIMGExportBtnClicked = editorButton("IMG export");
inline constexpr Event logGBRExportBtnClicked = editorButton("GBR export");
inline constexpr Event logDeleteSelectedBtnClicked = editorButton("Delete selected");
inline constexpr Event logDuplicateSelectedBtnClicked = editorButton("Duplicate selected");
inline constexpr Event logRotateSelectedBtnClicked = editorButton("Rotate selected");
inline constexpr Event logSnaptoGridSelectedBtnClicked = editorButton("Snap to Grid");
inline constexpr Event logMirrorHorizontalSelectedBtnClicked = editorButton("Mirror horizontal");
inline constexpr Event logMirrorVerticalSelectedBtnClicked = editorButton("Mirror vertical");
inline constexpr Event logGroupSelectedBtnClicked = editorButton("Group");
inline constexpr Event logUnGroupSelectedBtnClicked = editorButton("Ungroup");
inline constexpr Event logSaveMacroBtnClicked = editorButton("Save Macro");
inline constexpr Event logLayerOpenerBtnClicked = editorButton("Layer FAB menu");
inline constexpr Event logLayerYellowBtnClicked = editorButton("Layer yellow");
inline constexpr Event logLayerGreenBtnClicked = editorButton("Layer green");
inline constexpr Event logLayerWhiteBtnClicked = editorButton("Layer white");
inline constexpr Event logLayerBlueBtnClicked = editorButton("Layer blue");
inline constexpr Event logLayerRedBtnClicked = editorButton("Layer red");
inline constexpr Event logLayerSelectorBtnClicked = editorButton("Layer selector");
inline constexpr Event logComplexityManagerBtnClicked = editorButton("Complexity manager");

} // namespace lumetra::PcbAnalyticsHelper
