#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lumetra {

class PcbInputField;

/// Gives the message for a text that it refuses, and nothing for one that it accepts.
using TextValidator = std::function<std::optional<QString>(const QString& text)>;

/// Asks the validators in turn; the first to refuse gives the message.
TextValidator NewPcbInputFieldValidator(std::vector<TextValidator> validators);
TextValidator NewPcbEmailValidator();
TextValidator NewPcbMinLengthValidator(int minimumLength);
TextValidator NewPcbMaxLengthValidator(int maximumLength);
/// Refuses two empty texts as well. `other` must live as long as the validator.
TextValidator NewPcbSamePasswordValidator(const PcbInputField& other);

// The validators of the classic forms, which bring their own messages.

TextValidator PcbInputFieldValidator(std::vector<TextValidator> validators);
/// Unlike `NewPcbEmailValidator` it refuses a top-level domain of one letter.
TextValidator PcbEmailValidator(const QString& message);
TextValidator PcbEmptyTextValidator(const QString& message);
TextValidator PcbMinLengthValidator(int minimumLength, const QString& message);
TextValidator PcbMaxLengthValidator(int maximumLength, const QString& message);
TextValidator PcbSamePasswordValidator(const PcbInputField& original, const QString& message);

/// A `TextValidator` for names, which also refuses broken and unassigned characters.
struct FieldLengthValidator {
    bool validateMinLength = true;
    int minLength = 0;
    bool validateMaxLength = false;
    int maxLength = 99999;
    bool cannotBeBlank = true;

    std::optional<QString> operator()(const QString& text) const;
};

} // namespace lumetra
