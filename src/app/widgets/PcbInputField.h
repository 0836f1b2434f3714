#pragma once

#include "app/widgets/Validators.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The text of a field and the verdict on it. A controller holds one for each of its fields, and QML shows it with
/// `InputField { field: controller.email }`.
class PcbInputField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY verdictChanged)
    Q_PROPERTY(bool accepted READ isAccepted NOTIFY verdictChanged)
    Q_PROPERTY(bool rejected READ isRejected NOTIFY verdictChanged)
    Q_PROPERTY(QString label MEMBER label NOTIFY appearanceChanged)
    Q_PROPERTY(ContentType contentType MEMBER contentType NOTIFY appearanceChanged)

public:
    /// Chooses the on-screen keyboard, and hides a password.
    enum class ContentType { Standard, EmailAddress, Password, Number };
    Q_ENUM(ContentType)

    explicit PcbInputField(QObject* parent = nullptr) : QObject(parent) {}
    explicit PcbInputField(TextValidator validator, ContentType type = ContentType::Standard)
        : CustomTextValidator(std::move(validator)), contentType(type) {}

    /// Without one every text is valid.
    TextValidator CustomTextValidator;
    QString label;
    ContentType contentType = ContentType::Standard;

    const QString& text() const { return m_text; }
    /// A rejected field is validated again, so that its message goes as soon as the text is right.
    void setText(const QString& text);

    /// Asks the validator without showing its verdict.
    bool isAcceptable() const { return !CustomTextValidator || !CustomTextValidator(m_text); }
    /// Asks the validator and shows its verdict.
    Q_INVOKABLE void Validate();
    bool IsValid();
    /// Shows a refusal that came from elsewhere, such as the server.
    void reject(const QString& message) { setVerdict(Verdict::Rejected, message); }
    /// Sets the text and shows no verdict, as in a form that has just opened.
    void reset(const QString& text = {});

    bool isAccepted() const { return m_verdict == Verdict::Accepted; }
    bool isRejected() const { return m_verdict == Verdict::Rejected; }
    const QString& errorMessage() const { return m_errorMessage; }

    /// Empties the field and puts the caret in it.
    Q_INVOKABLE void ClearInputField();
    /// The user pressed Enter or left the field.
    Q_INVOKABLE virtual void OnEndEdit() { Q_EMIT editEnded(); }

Q_SIGNALS:
    void textChanged(const QString& text);
    void editEnded();
    void verdictChanged();
    void appearanceChanged();
    /// Emit it to put the caret in the field.
    void focusRequested();

private:
    enum class Verdict { None, Accepted, Rejected };

    void setVerdict(Verdict verdict, const QString& message = {});

    QString m_text;
    Verdict m_verdict = Verdict::None;
    QString m_errorMessage;
};

} // namespace lumetra
