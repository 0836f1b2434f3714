/*
 * Checks the address typed into the password panel and passes it to the shared AccountActions,
 * which reports the result to the account screen.
 */
#include "account/classic/PcbForgottenPasswordPanelHandler.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "base/PcbResourceManager.h"

namespace lumetra {

PcbForgottenPasswordPanelHandler::PcbForgottenPasswordPanelHandler(AccountActions& actions)
    : m_actions(actions), m_email(PcbInputFieldValidator({PcbEmptyTextValidator(uiText("validation_text_empty_field")),
                                                          PcbEmailValidator(uiText("validation_text_email"))}),
                                  PcbInputField::ContentType::EmailAddress) {}

// A refused address sends no request: the caret returns to the field and the failure is logged for
// analytics.
void PcbForgottenPasswordPanelHandler::okBtnPressed() {
    if (m_email.IsValid()) {
        m_actions.requestPasswordReset(m_email.text());
        return;
    }
    Q_EMIT m_email.focusRequested();
    PcbAnalyticsHelper::logResetPasswordFailed();
}

} // namespace lumetra
