#pragma once

#include <QStringList>

#include <chrono>
#include <memory>

namespace lumetra::test {

/// A mail server on a loopback port and threads of its own, that takes every mail after `delay`, any number of them at
/// once.
class MailStandIn {
public:
    explicit MailStandIn(std::chrono::milliseconds delay = {});
    /// Gives the mails under way their answer at once.
    ~MailStandIn();

    /// What the setting `mail.smtp` takes.
    QString url() const;
    /// The mails taken so far.
    int received() const;
    /// Their texts, headers included, in the order they were taken.
    QStringList mails() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

} // namespace lumetra::test
