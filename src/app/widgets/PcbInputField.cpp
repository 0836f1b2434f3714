/*
 * Keeps a field's text and verdict in step: new text drops an accepted verdict and checks a
 * rejected one again.
 */
#include "app/widgets/PcbInputField.h"

namespace lumetra {

void PcbInputField::setText(const QString& text) {
    if (m_text == text)
        return;
    // Validate() reads m_text, so the text is stored first. The verdict is settled before
    // textChanged, so listeners see the two match.
    m_text = text;
    if (isRejected())
        Validate();
    else
        setVerdict(Verdict::None);
    Q_EMIT textChanged(m_text);
}

void PcbInputField::Validate() {
    if (const auto message = CustomTextValidator ? CustomTextValidator(m_text) : std::nullopt)
        reject(*message);
    else
        setVerdict(Verdict::Accepted);
}

bool PcbInputField::IsValid() {
    Validate();
    return isAccepted();
}

void PcbInputField::reset(const QString& text) {
    setText(text);
    // Needed after setText(), which may validate a rejected field again or return early on equal
    // text.
    setVerdict(Verdict::None);
}

void PcbInputField::ClearInputField() {
    setText({});
    Q_EMIT focusRequested();
}

void PcbInputField::setVerdict(Verdict verdict, const QString& message) {
    if (m_verdict == verdict && m_errorMessage == message)
        return;
    m_verdict = verdict;
    m_errorMessage = message;
    Q_EMIT verdictChanged();
}

} // namespace lumetra
