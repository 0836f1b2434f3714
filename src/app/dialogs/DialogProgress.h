#pragma once

#include "app/dialogs/PcbDialog.h"

namespace lumetra {

/// Holds the user while work is under way; only `Hide` ends it.
class DialogProgress : public lumetra::PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    DialogProgress(QString body, const QString& titleText, const QString& iconName, bool startStationaryAtZero);

    const QString& body() const { return m_body; }
    void setBody(const QString& body);

    /// From 0 to 1; negative while the bar just keeps moving.
    double progress() const { return m_progress; }
    void setProgress(double progress);

    /// Does nothing unless the dialog was given a `dismissiveText`.
    void OnDismissalButtonClicked() override;
    void OnBackgroundClicked() override {}

private:
    QString m_body;
    double m_progress;
};

} // namespace lumetra
