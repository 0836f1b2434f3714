#pragma once

#include "app/dialogs/PcbDialog.h"

#include <functional>

namespace lumetra {

struct AlertContent {
    QString title;
    QString body;
    QString icon;
    /// "OK" when empty.
    QString affirmativeText;
    std::function<void()> onAffirmative;
    /// Without it there is one button, and Escape presses that.
    QString dismissiveText;
    std::function<void()> onDismissive;
    bool destructive = false;
};

/// A message or a question, with one or two buttons. A tap beside it does not answer it.
class DialogAlert : public lumetra::PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(QString body MEMBER body NOTIFY changed)
    Q_PROPERTY(QString checkboxText MEMBER checkboxText NOTIFY changed)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)

public:
    explicit DialogAlert(AlertContent content);

    QString body;
    /// The check box is shown when it has a text.
    QString checkboxText;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    void OnDismissalButtonClicked() override;
    void OnBackgroundClicked() override {}

Q_SIGNALS:
    void checkedChanged(bool checked);

private:
    bool m_checked = false;
};

/// The notice after an export, with the check box that silences it for good.
class DialogAlertWithCheckbox : public lumetra::DialogAlert {
public:
    explicit DialogAlertWithCheckbox(AlertContent content);
};

} // namespace lumetra
