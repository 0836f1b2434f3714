/*
 * Keeps a notice in step with the e-mail field and the push queue. A change in either leads to
 * update(), which counts the edits again and emits changed only if the wording differs.
 */
#include "account/login/KeptEditsNotice.h"

#include "app/widgets/PcbInputField.h"
#include "base/PcbResourceManager.h"
#include "sync/PushableContainer.h"

namespace lumetra {

KeptEditsNotice::KeptEditsNotice(const PcbInputField& email, QObject* parent) : QObject(parent), m_email(email) {
    connect(&email, &PcbInputField::textChanged, this, &KeptEditsNotice::update);
    connect(&PushableContainer::Instance(), &PushableContainer::changed, this, &KeptEditsNotice::update);
    // Neither signal has fired yet, so the first text is worked out here.
    update();
}

int KeptEditsNotice::countFor(const QString& email) {
    const QString account = email.trimmed();
    if (account.isEmpty())
        return 0;
    const auto& queue = PushableContainer::Instance();
    // Case is ignored here, as the address is typed by hand.
    if (account.compare(queue.account(), Qt::CaseInsensitive) == 0)
        return queue.size();
    return queue.store().count(account);
}

void KeptEditsNotice::update() {
    const int count = countFor(m_email.text());
    QString text = count == 0   ? QString()
                   : count == 1 ? uiText("login_kept_edits_one")
                                : uiText("login_kept_edits", count);
    if (text == m_text)
        return;
    m_text = std::move(text);
    Q_EMIT changed();
}

} // namespace lumetra
