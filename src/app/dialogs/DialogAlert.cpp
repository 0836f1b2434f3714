/*
 * Turns an `AlertContent` into a dialog: texts go into the fields that the view reads, and the
 * callbacks hang on the base class's `accepted` and `dismissed`. The variant with a check box
 * writes each change of the box straight to the preferences, whichever way the dialog closes
 * later.
 */
#include "app/dialogs/DialogAlert.h"

#include "base/PcbResourceManager.h"
#include "platform/Preferences.h"

namespace lumetra {

DialogAlert::DialogAlert(AlertContent content)
    : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/App/AlertView.qml")), body(content.body) {
    title = content.title;
    icon = content.icon;
    affirmativeText = content.affirmativeText.isEmpty() ? uiText("common_ok") : content.affirmativeText;
    dismissiveText = content.dismissiveText;
    destructive = content.destructive;
    if (content.onAffirmative)
        connect(this, &PcbDialog::accepted, this, std::move(content.onAffirmative));
    if (content.onDismissive)
        connect(this, &PcbDialog::dismissed, this, std::move(content.onDismissive));
}

void DialogAlert::setChecked(bool checked) {
    if (std::exchange(m_checked, checked) != checked)
        Q_EMIT checkedChanged(checked);
}

void DialogAlert::OnDismissalButtonClicked() {
    // With one harmless button, Escape counts as pressing it, so `onAffirmative` still runs. A
    // destructive alert is dismissed instead, even without a dismissive text.
    if (dismissiveText.isEmpty() && !destructive)
        OnAffirmativeButtonClicked();
    else
        PcbDialog::OnDismissalButtonClicked();
}

DialogAlertWithCheckbox::DialogAlertWithCheckbox(AlertContent content) : DialogAlert(std::move(content)) {
    checkboxText = uiText("project_export_dont_show_again");
    connect(this, &DialogAlert::checkedChanged, this, [](bool checked) {
        Preferences::Instance().setInt(PreferenceKeys::KEY_SUCCESFULL_EXPORT_DONT_SHOW_AGAIN, checked ? 1 : 0);
    });
}

} // namespace lumetra
