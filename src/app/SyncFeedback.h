#pragma once

#include <QObject>
#include <QPointer>

namespace lumetra {

class PcbDialog;

/// Shows the user what synchronisation has to say: the progress of a load, its messages, and the question about edits
/// that cannot be sent. It also keeps the application from quitting before that question is settled.
class SyncFeedback : public QObject {
public:
    /// Needs `SyncServices` and `AppServices`.
    SyncFeedback();

private:
    void followGuard();

    QPointer<PcbDialog> m_loadingDialog;
    QPointer<PcbDialog> m_guardDialog;
};

} // namespace lumetra
