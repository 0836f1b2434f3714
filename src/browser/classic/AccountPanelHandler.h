#pragma once

#include "browser/data/SignedInAccount.h"

#include <QStringList>

namespace lumetra {

/// The classic account panel: its labels and switch show what the base holds, and its settings menu opens dialogs.
class AccountPanelHandler : public lumetra::SignedInAccount {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList menuOptions READ menuOptions CONSTANT)

public:
    using SignedInAccount::SignedInAccount;

    static QStringList menuOptions();
    Q_INVOKABLE void onMenuOptionSelected(int option);
    /// For a move by the user, which is saved on the server.
    Q_INVOKABLE void onUnitSwitchValueChanged(bool isMetricSelected);
    Q_INVOKABLE void onBackBtnClick() { Q_EMIT ownProjectsRequested(); }

    void showChangeNameDialog();
    void showChangeProfilePicDialog();
    void showChangeEmailDialog();
    void showChangePasswordDialog();
    void OnLogoutClicked();
    void resizeImageAndUpload(const QByteArray& bytes);

Q_SIGNALS:
    /// The navigator is to show the user's own projects.
    void ownProjectsRequested();

private:
    void showChangePasswordConfirmationDialog();
};

} // namespace lumetra
