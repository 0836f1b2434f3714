/*
 * Keeps a text and a progress value, and emits `changed` on every set so that the bound view
 * follows.
 */
#include "app/dialogs/DialogProgress.h"

namespace lumetra {

DialogProgress::DialogProgress(QString body, const QString& titleText, const QString& iconName,
                               bool startStationaryAtZero)
    : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/App/ProgressView.qml")), m_body(std::move(body)),
      m_progress(startStationaryAtZero ? 0 : -1) {
    title = titleText;
    icon = iconName;
}

void DialogProgress::setBody(const QString& body) {
    m_body = body;
    Q_EMIT changed();
}

void DialogProgress::setProgress(double progress) {
    m_progress = progress;
    Q_EMIT changed();
}

void DialogProgress::OnDismissalButtonClicked() {
    if (!dismissiveText.isEmpty())
        PcbDialog::OnDismissalButtonClicked();
}

} // namespace lumetra
