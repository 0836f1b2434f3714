#pragma once

#include <QString>

#include <optional>
#include <string>

/// Numbers as text. The decimal separator is always ".", whatever the locale, and a negative zero is never written.
namespace lumetra::NumberText {

/// At most 7 significant digits, no trailing zeros; exponent form ("1E-05") below 1e-4 and from 1e7.
QString general(float value);
/// The same with 15 significant digits.
QString general(double value);
void appendGeneral(std::string& text, float value);

/// Exactly `decimals` decimals, rounded half away from zero, and at least `integerDigits` digits before the point.
/// What is rounded is the number as `general` shows it, so 2.675f gives "2.68".
QString fixed(float value, int decimals, int integerDigits = 1);
QString fixed(double value, int decimals, int integerDigits = 1);
void appendFixed(std::string& text, float value, int decimals, int integerDigits = 1);
/// The same without the decimal point, as coordinates are written in Gerber and drill files: -1.5 with 3 decimals and
/// 3 integer digits is "-001500".
void appendFixedDigits(std::string& text, float value, int decimals, int integerDigits);

/// A pattern such as "####0.00" or "0.###": "0" is a digit that is always written, "#" one written when significant.
QString pattern(float value, QStringView pattern);
QString pattern(double value, QStringView pattern);
void appendPattern(std::string& text, float value, QStringView pattern);
/// The pattern "0.###" with `decimals` times "#": as many decimals as are significant, up to that many.
void appendUpTo(std::string& text, float value, int decimals);

/// A finite number, with blanks around it allowed; nothing for any other text.
std::optional<float> parseFloat(QStringView text);
std::optional<double> parseDouble(QStringView text);

} // namespace lumetra::NumberText
