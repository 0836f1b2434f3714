#include "base/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumetra::NumberText {

namespace {

template <typename T>
constexpr int SIGNIFICANT_DIGITS = std::is_same_v<T, float> ? 7 : 15;

constexpr std::uint64_t POWERS_OF_TEN[] = {
    1,         10,         100,         1'000,         10'000,         100'000,
    1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000, 100'000'000'000};

/// A finite number as significant digits: 0.d1d2d3... times ten to the power `point`.
struct Decimal {
    char digits[16];
    int count = 0;
    int point = 0;
    bool negative = false;

    template <typename T>
    explicit Decimal(T value) : negative(value < 0) {
        if constexpr (std::is_same_v<T, float>) {
            if (readCommonFloat(std::abs(value)))
                return;
        }
        char text[32];
        const char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific,
                                        SIGNIFICANT_DIGITS<T> - 1)
                              .ptr;
        const char* cursor = text;
        for (; *cursor != 'e'; ++cursor) {
            if (*cursor != '.')
                digits[count++] = *cursor;
        }
        std::from_chars(cursor + (cursor[1] == '+' ? 2 : 1), end, point);
        ++point;
        dropTrailingZeros();
    }

    /// Coordinates and sizes lie between 1e-5 and 1e6, where whole numbers of 64 bits give the digits exactly and
    /// several times faster than `to_chars`: the same digits, rounded half to even. Nothing is read outside that range.
    bool readCommonFloat(float magnitude) {
        if (!(magnitude > 1e-5f && magnitude < 1e6f))
            return false;
        // magnitude = mantissa / 2^shift, with a shift from 4 to 40.
        const auto bits = std::bit_cast<std::uint32_t>(magnitude);
        const std::uint64_t mantissa = (bits & 0x7fffff) | 0x800000;
        const int binaryExponent = int(bits >> 23) - 127;
        const int shift = 23 - binaryExponent;
        const auto isBelowPowerOfTen = [&](int power) {
            return power >= 0 ? mantissa < (POWERS_OF_TEN[power] << shift)
                              : mantissa * POWERS_OF_TEN[-power] < (std::uint64_t(1) << shift);
        };
        // 1233 / 4096 is just below log10(2): this is the decimal exponent or one less.
        point = ((binaryExponent * 1233) >> 12) + 1;
        while (!isBelowPowerOfTen(point))
            ++point;

        // Below 2^24 * 10^11, so within 64 bits.
        const std::uint64_t scaled = mantissa * POWERS_OF_TEN[SIGNIFICANT_DIGITS<float> - point];
        std::uint64_t whole = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t(1) << shift) - 1);
        const std::uint64_t half = std::uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && whole % 2 == 1))
            ++whole;
        if (whole == POWERS_OF_TEN[SIGNIFICANT_DIGITS<float>]) {
            whole = POWERS_OF_TEN[SIGNIFICANT_DIGITS<float> - 1];
            ++point;
        }
        count = SIGNIFICANT_DIGITS<float>;
        for (int index = count - 1; index >= 0; --index, whole /= 10)
            digits[index] = char('0' + whole % 10);
        dropTrailingZeros();
        return true;
    }

    bool isZero() const { return count == 0; }
    char digitAt(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    void dropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0')
            --count;
        if (isZero())
            point = 0;
    }

    void roundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= count)
            return;
        const bool up = digitAt(kept) >= '5';
        count = std::max(kept, 0);
        if (up) {
            while (count > 0 && digits[count - 1] == '9')
                --count;
            if (count > 0) {
                ++digits[count - 1];
            } else {
                digits[count++] = '1';
                ++point;
            }
        }
        dropTrailingZeros();
    }

    void appendTo(std::string& text, int minIntegerDigits, int minDecimals) const {
        const bool hasSign = negative && !isZero();
        const int firstDigit = std::min(0, point - minIntegerDigits);
        const int decimals = std::max(minDecimals, count - point);
        const size_t start = text.size();
        text.resize(start + size_t(hasSign) + size_t(point - firstDigit) + size_t(decimals > 0 ? decimals + 1 : 0));
        char* out = text.data() + start;
        if (hasSign)
            *out++ = '-';
        for (int index = firstDigit; index < point; ++index)
            *out++ = digitAt(index);
        if (decimals > 0)
            *out++ = '.';
        for (int index = 0; index < decimals; ++index)
            *out++ = digitAt(point + index);
    }
};

bool appendIfNotFinite(std::string& text, double value) {
    if (std::isfinite(value))
        return false;
    text += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    return true;
}

template <typename T>
void writeGeneral(std::string& text, T value) {
    if (appendIfNotFinite(text, value))
        return;
    Decimal decimal(value);
    const int exponent = decimal.point - 1;
    if (exponent >= -4 && exponent < SIGNIFICANT_DIGITS<T>) {
        decimal.appendTo(text, 1, 0);
        return;
    }
    decimal.point = 1;
    decimal.appendTo(text, 1, 0);
    text += exponent < 0 ? "E-" : "E+";
    if (std::abs(exponent) < 10)
        text += '0';
    text += std::to_string(std::abs(exponent));
}

struct Shape {
    int minIntegerDigits;
    int minDecimals;
    int maxDecimals;
};

template <typename T>
void writeRounded(std::string& text, T value, Shape shape) {
    if (appendIfNotFinite(text, value))
        return;
    Decimal decimal(value);
    decimal.roundTo(shape.maxDecimals);
    decimal.appendTo(text, shape.minIntegerDigits, shape.minDecimals);
}

template <typename T>
QString generalText(T value) {
    std::string text;
    writeGeneral(text, value);
    return QString::fromLatin1(text);
}

template <typename T>
QString roundedText(T value, Shape shape) {
    std::string text;
    writeRounded(text, value, shape);
    return QString::fromLatin1(text);
}

Shape shapeOf(QStringView pattern) {
    const qsizetype point = pattern.indexOf('.');
    const QStringView whole = point < 0 ? pattern : pattern.first(point);
    const QStringView fraction = point < 0 ? QStringView() : pattern.sliced(point + 1);
    const qsizetype firstZero = whole.indexOf('0');
    return {firstZero < 0 ? 0 : int(whole.size() - firstZero), int(fraction.lastIndexOf('0') + 1),
            int(fraction.size())};
}

} // namespace

QString general(float value) {
    return generalText(value);
}

QString general(double value) {
    return generalText(value);
}

void appendGeneral(std::string& text, float value) {
    writeGeneral(text, value);
}

QString fixed(float value, int decimals, int integerDigits) {
    return roundedText(value, {integerDigits, decimals, decimals});
}

QString fixed(double value, int decimals, int integerDigits) {
    return roundedText(value, {integerDigits, decimals, decimals});
}

void appendFixed(std::string& text, float value, int decimals, int integerDigits) {
    writeRounded(text, value, {integerDigits, decimals, decimals});
}

QString pattern(float value, QStringView pattern) {
    return roundedText(value, shapeOf(pattern));
}

QString pattern(double value, QStringView pattern) {
    return roundedText(value, shapeOf(pattern));
}

void appendPattern(std::string& text, float value, QStringView pattern) {
    writeRounded(text, value, shapeOf(pattern));
}

std::optional<double> parseDouble(QStringView text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> parseFloat(QStringView text) {
    const auto value = parseDouble(text);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(*value);
}

} // namespace lumetra::NumberText
