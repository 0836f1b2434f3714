#include "base/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace lumetra::NumberText {

namespace {

template <typename T>
constexpr int SIGNIFICANT_DIGITS = std::is_same_v<T, float> ? 7 : 15;

constexpr std::uint64_t POWERS_OF_TEN[] = {
    1,         10,         100,         1'000,         10'000,         100'000,
    1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000, 100'000'000'000};

/// Coordinates and sizes lie between 1e-5 and 1e6, where whole numbers of 64 bits give the seven significant digits of
/// a float exactly and several times faster than `to_chars`: the same digits, rounded half to even.
struct CommonFloat {
    /// Always seven of them: the number is 0.digits times ten to the power `point`.
    std::uint64_t digits = 0;
    int point = 0;

    /// Nothing outside that range.
    static std::optional<CommonFloat> of(float magnitude) {
        if (!(magnitude > 1e-5f && magnitude < 1e6f))
            return std::nullopt;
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
        CommonFloat common;
        common.point = ((binaryExponent * 1233) >> 12) + 1;
        while (!isBelowPowerOfTen(common.point))
            ++common.point;

        // Below 2^24 * 10^11, so within 64 bits.
        const std::uint64_t scaled = mantissa * POWERS_OF_TEN[SIGNIFICANT_DIGITS<float> - common.point];
        common.digits = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t(1) << shift) - 1);
        const std::uint64_t half = std::uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && common.digits % 2 == 1))
            ++common.digits;
        if (common.digits == POWERS_OF_TEN[SIGNIFICANT_DIGITS<float>]) {
            common.digits = POWERS_OF_TEN[SIGNIFICANT_DIGITS<float> - 1];
            ++common.point;
        }
        return common;
    }

    /// Rounded half away from zero to `decimals` decimals, as a whole number of that many decimals.
    std::uint64_t scaledTo(int decimals) const {
        const int shift = point - SIGNIFICANT_DIGITS<float> + decimals;
        if (shift >= 0)
            return digits * POWERS_OF_TEN[shift];
        if (-shift > SIGNIFICANT_DIGITS<float>)
            return 0;
        const std::uint64_t divisor = POWERS_OF_TEN[-shift];
        return digits / divisor + (digits % divisor >= divisor / 2 ? 1 : 0);
    }
};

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

    bool readCommonFloat(float magnitude) {
        const auto common = CommonFloat::of(magnitude);
        if (!common)
            return false;
        point = common->point;
        std::uint64_t whole = common->digits;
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

/// What `Decimal` writes for the numbers that `CommonFloat` reads, but from one whole number and from the right:
/// Gerber and drill files are mostly such numbers.
bool appendCommonRounded(std::string& text, float value, Shape shape, bool withPoint = true) {
    constexpr int MOST_INTEGER_DIGITS = 16;
    const bool fits = shape.maxDecimals >= 0 && shape.maxDecimals < std::ssize(POWERS_OF_TEN) &&
                      shape.minIntegerDigits <= MOST_INTEGER_DIGITS;
    const auto common = fits ? CommonFloat::of(std::abs(value)) : std::nullopt;
    if (!common)
        return false;
    std::uint64_t scaled = common->scaledTo(shape.maxDecimals);
    const bool hasSign = value < 0 && scaled != 0;
    int decimals = shape.maxDecimals;
    for (; decimals > shape.minDecimals && scaled % 10 == 0; --decimals)
        scaled /= 10;

    // At most 18 digits, the point and the sign.
    char buffer[MOST_INTEGER_DIGITS + 24];
    char* const end = std::end(buffer);
    char* first = end;
    for (int index = 0; index < decimals; ++index, scaled /= 10)
        *--first = char('0' + scaled % 10);
    if (decimals > 0 && withPoint)
        *--first = '.';
    for (int index = 0; scaled > 0 || index < shape.minIntegerDigits; ++index, scaled /= 10)
        *--first = char('0' + scaled % 10);
    if (hasSign)
        *--first = '-';
    text.append(first, size_t(end - first));
    return true;
}

template <typename T>
void writeRounded(std::string& text, T value, Shape shape) {
    if (appendIfNotFinite(text, value))
        return;
    if constexpr (std::is_same_v<T, float>) {
        if (appendCommonRounded(text, value, shape))
            return;
    }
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

/// "0" stands for a digit that is always written, "#" for one written when significant; in one pass, as some files
/// write a pattern for every number.
Shape shapeOf(QStringView pattern) {
    Shape shape{0, 0, 0};
    bool isInFraction = false;
    for (const QChar character : pattern) {
        if (character == u'.' && !isInFraction) {
            isInFraction = true;
        } else if (isInFraction) {
            ++shape.maxDecimals;
            if (character == u'0')
                shape.minDecimals = shape.maxDecimals;
        } else if (character == u'0' || shape.minIntegerDigits > 0) {
            ++shape.minIntegerDigits;
        }
    }
    return shape;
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

void appendFixedDigits(std::string& text, float value, int decimals, int integerDigits) {
    const Shape shape{integerDigits, decimals, decimals};
    if (appendCommonRounded(text, value, shape, false))
        return;
    const size_t start = text.size();
    writeRounded(text, value, shape);
    text.erase(std::remove(text.begin() + std::ptrdiff_t(start), text.end(), '.'), text.end());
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

void appendUpTo(std::string& text, float value, int decimals) {
    writeRounded(text, value, {1, 0, decimals});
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
