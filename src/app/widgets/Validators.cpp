/*
 * Builds functions that check the text of an input field and give the message for a refusal.
 * `require` joins a yes-or-no test to a fixed message, and the factories supply the tests or chain
 * finished validators. The factories settle their message when they are called, while
 * `FieldLengthValidator` looks its message up at the refusal. Lengths count UTF-16 units, so a
 * character outside the basic plane, such as most emoji, counts as two.
 */
#include "app/widgets/Validators.h"

#include "app/widgets/PcbInputField.h"
#include "base/PcbResourceManager.h"

#include <QRegularExpression>

namespace lumetra {

namespace {

TextValidator require(std::function<bool(const QString&)> passes, const QString& message) {
    return [passes = std::move(passes), message](const QString& text) {
        return passes(text) ? std::nullopt : std::optional(message);
    };
}

TextValidator emailValidator(int shortestTopLevelDomain, const QString& message) {
    const QString word = R"([\w!#$%&'*+\-/=?^`{|}~]+)";
    // With 2 the name must end in [a-zA-Z]{2,}, so "mail.c" fails and "mail.cd" passes. Digits
    // cannot end such a name, which is why numeric hosts have a pattern of their own.
    const QString hostName = R"(([\w\-]+\.)+[a-zA-Z]{)" + QString::number(shortestTopLevelDomain) + ",}";
    const QString numericHost = R"(([0-9]{1,3}\.){3}[0-9]{1,3})";
    // Anchoring makes the whole text count, so a space around the address is refused. The Unicode
    // option lets \w take letters beyond ASCII.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(word + R"((\.)" + word + ")*@(" + hostName + '|' + numericHost + ')'),
        QRegularExpression::UseUnicodePropertiesOption);
    return require([pattern](const QString& text) { return pattern.match(text).hasMatch(); }, message);
}

bool hasInvalidCharacter(const QString& text) {
    // The UTF-16 check is needed because `toUcs4` turns a lone surrogate into the replacement
    // character, which is an assigned one. The conversion also joins surrogate pairs, so the
    // category is that of the whole character.
    return !text.isValidUtf16() || std::ranges::any_of(text.toUcs4(), [](char32_t codePoint) {
        return QChar::category(codePoint) == QChar::Other_NotAssigned;
    });
}

} // namespace

TextValidator NewPcbInputFieldValidator(std::vector<TextValidator> validators) {
    return [validators = std::move(validators)](const QString& text) -> std::optional<QString> {
        // The order decides which message appears when several would refuse. An empty list accepts
        // any text.
        for (const TextValidator& validator : validators) {
            if (auto message = validator(text))
                return message;
        }
        return std::nullopt;
    };
}

TextValidator NewPcbEmailValidator() {
    return emailValidator(1, uiText("validation_text_email"));
}

TextValidator NewPcbMinLengthValidator(int minimumLength) {
    // A minimum of 1 has its own wording, though a single space passes it.
    return PcbMinLengthValidator(minimumLength, minimumLength == 1
                                                    ? uiText("validation_text_blank")
                                                    : uiText("validation_text_minimum_length", minimumLength));
}

TextValidator NewPcbMaxLengthValidator(int maximumLength) {
    return PcbMaxLengthValidator(maximumLength, uiText("validation_text_maximum_length", maximumLength));
}

TextValidator NewPcbSamePasswordValidator(const PcbInputField& other) {
    // The other field is read at each check, so its later edits count.
    return require([&other](const QString& text) { return !text.isEmpty() && text == other.text(); },
                   uiText("validation_text_passwords_not_match"));
}

TextValidator PcbInputFieldValidator(std::vector<TextValidator> validators) {
    return NewPcbInputFieldValidator(std::move(validators));
}

TextValidator PcbEmailValidator(const QString& message) {
    return emailValidator(2, message);
}

TextValidator PcbEmptyTextValidator(const QString& message) {
    return PcbMinLengthValidator(1, message);
}

TextValidator PcbMinLengthValidator(int minimumLength, const QString& message) {
    return require([minimumLength](const QString& text) { return text.size() >= minimumLength; }, message);
}

TextValidator PcbMaxLengthValidator(int maximumLength, const QString& message) {
    return require([maximumLength](const QString& text) { return text.size() <= maximumLength; }, message);
}

TextValidator PcbSamePasswordValidator(const PcbInputField& original, const QString& message) {
    // Two empty texts match here. The field is held by reference and must outlive the validator.
    return require([&original](const QString& text) { return text == original.text(); }, message);
}

std::optional<QString> FieldLengthValidator::operator()(const QString& text) const {
    if (hasInvalidCharacter(text))
        return uiText("validation_text_invalid_character");
    if (validateMinLength && text.size() < minLength)
        return uiText("validation_text_must_be_at_least", minLength);
    if (validateMaxLength && text.size() > maxLength)
        return uiText("validation_text_must_be_at_most", maxLength);
    // An empty text gets this far when the minimum is switched off or is 0, as by default. With a
    // minimum of 3 it has already been refused for its length.
    if (cannotBeBlank && text.isEmpty())
        return uiText("validation_text_empty_field");
    return std::nullopt;
}

} // namespace lumetra
