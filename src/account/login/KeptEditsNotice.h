#pragma once

#include <QObject>
#include <QString>

namespace lumetra {

class PcbInputField;

/// What a login screen says of the edits that the account being signed in made on this device and that have not
/// reached the server: the account is the address in the e-mail field, as it is typed or as it was stored.
class KeptEditsNotice : public QObject {
    Q_OBJECT

public:
    explicit KeptEditsNotice(const PcbInputField& email, QObject* parent = nullptr);

    /// Empty while none waits.
    const QString& text() const { return m_text; }

    /// The edits that wait for the account: those of the push queue while it is that account's, else those on disk.
    static int countFor(const QString& email);

Q_SIGNALS:
    void changed();

private:
    void update();

    const PcbInputField& m_email;
    QString m_text;
};

} // namespace lumetra
