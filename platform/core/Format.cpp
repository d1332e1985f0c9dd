/*
 * Expands numbered placeholders in a text. FormatWith scans the pattern and passes the inside of
 * each placeholder to Placeholder, which finds the argument and takes either its plain text or,
 * for a number with a digit pattern, the result of NumberText. Such a number first becomes a
 * Decimal, so that rounding and padding work on decimal digits and not on a binary fraction. A
 * failure travels back as an empty optional, and FormatWith then copies the placeholder unchanged.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// A number as decimal digits: the value is 0.digits x 10^point, with the sign apart.
struct Decimal {
    std::string digits;
    // May be negative or larger than the digit count: 0.05 is "5" with point -1, and 1200.0 is
    // "12" with point 4.
    int point = 0;
    bool negative = false;
};

// A custom digit pattern such as "00", "0.0" or "0.##".
struct DigitPattern {
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return std::nullopt;
}

Decimal IntegerDecimal(long long value) {
    // Through unsigned so that the most negative value has a magnitude too.
    const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    Decimal decimal{std::string(buffer, end), 0, value < 0};
    // All digits of an integer stand before the point, so 120 is "120" with point 3.
    decimal.point = static_cast<int>(decimal.digits.size());
    return decimal;
}

// From the shortest scientific form, "d.ddde+XX": the digits that read back exactly.
template <class T> Decimal FloatingDecimal(T value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    Decimal decimal;
    decimal.negative = text.front() == '-';
    const std::size_t exponentAt = text.find('e');
    for (const char c : text.substr(0, exponentAt)) {
        if (c >= '0' && c <= '9') {
            decimal.digits += c;
        }
    }
    std::string_view exponent = text.substr(exponentAt + 1);
    // std::from_chars accepts a minus sign but no plus, so the plus has to go first.
    if (exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    // Scientific form has one digit before its point and Decimal has none, hence the 1: 35 is
    // 3.5e+01, so its point is 2.
    decimal.point = power + 1;
    return decimal;
}

std::optional<DigitPattern> ParseDigitPattern(std::string_view spec) {
    const std::size_t dot = spec.find('.');
    const std::string_view integer = spec.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : spec.substr(dot + 1);
    // A second '.' ends up in the fraction and is refused here with other foreign characters.
    if (integer.find_first_not_of("0#") != std::string_view::npos ||
        fraction.find_first_not_of("0#") != std::string_view::npos) {
        return std::nullopt;
    }
    DigitPattern pattern;
    const std::size_t firstZero = integer.find('0');
    // Each place from the first '0' to the point is required, even one written '#': "#0#" asks for
    // two digits.
    pattern.minInteger =
        firstZero == std::string_view::npos ? 0 : static_cast<int>(integer.size() - firstZero);
    const std::size_t lastZero = fraction.rfind('0');
    // The mirror image after the point: ".#0#" requires two decimals and allows three.
    pattern.minDecimals = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
    pattern.maxDecimals = static_cast<int>(fraction.size());
    return pattern;
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundAt(Decimal& decimal, int decimals) {
    // Index of the first digit to drop. 12.345 has point 2, so two decimals keep four digits, and
    // the dropped '5' turns "1234" into "1235".
    const int keep = decimal.point + decimals;
    if (keep >= static_cast<int>(decimal.digits.size())) {
        return;
    }
    // The first dropped place lies ahead of the stored digits and is therefore a zero, as for
    // 0.004 with one decimal: nothing remains to round up.
    if (keep < 0) {
        decimal.digits.clear();
        return;
    }
    const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(keep));
    if (!up) {
        return;
    }
    for (auto digit = decimal.digits.rbegin(); digit != decimal.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // The carry ran past the front, because the kept digits were all 9 or none were kept. With one
    // decimal, 9.96 goes from "99" to "100" with point 2, and 0.06 becomes "1" with point 0.
    decimal.digits.insert(decimal.digits.begin(), '1');
    ++decimal.point;
}

// Places outside the stored digits read as zero, which supplies the end of 1200 held as "12" and
// the gap after the point in 0.05.
char DigitAt(const Decimal& decimal, int index) {
    if (index < 0 || index >= static_cast<int>(decimal.digits.size())) {
        return '0';
    }
    return decimal.digits[static_cast<std::size_t>(index)];
}

std::string ApplyPattern(Decimal decimal, const DigitPattern& pattern) {
    // Rounding comes first because a carry can move the point, which both loops below rely on.
    RoundAt(decimal, pattern.maxDecimals);
    std::string integer;
    for (int i = 0; i < decimal.point; ++i) {
        integer += DigitAt(decimal, i);
    }
    // Drops a lone zero too, so 0.5 under "#.0" reads ".5". When no other digit is found, npos
    // makes erase clear the whole string.
    integer.erase(0, integer.find_first_not_of('0'));
    if (static_cast<int>(integer.size()) < pattern.minInteger) {
        integer.insert(0, static_cast<std::size_t>(pattern.minInteger) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < pattern.maxDecimals; ++i) {
        fraction += DigitAt(decimal, decimal.point + i);
    }
    // Only zeros beyond the required decimals go: 1.5 under "0.##" loses its second decimal, but
    // under "0.00" keeps it.
    while (static_cast<int>(fraction.size()) > pattern.minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Judged on the rounded digits, so -0.04 under "0.0" gives "0.0" without a sign.
    const bool zero = decimal.digits.find_first_not_of('0') == std::string::npos;
    std::string text = decimal.negative && !zero ? "-" : "";
    text += integer;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

template <class T> std::string ShortestText(T value) {
    if (const std::optional<std::string> special = NonFinite(value)) {
        return *special;
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string PlainText(const FormatArg& arg) {
    if (const auto* integer = std::get_if<long long>(&arg)) {
        return std::to_string(*integer);
    }
    if (const auto* single = std::get_if<float>(&arg)) {
        return ShortestText(*single);
    }
    if (const auto* precise = std::get_if<double>(&arg)) {
        return ShortestText(*precise);
    }
    return std::string(std::get<std::string_view>(arg));
}

std::optional<std::string> NumberText(const FormatArg& arg, std::string_view spec) {
    const std::optional<DigitPattern> pattern = ParseDigitPattern(spec);
    if (!pattern) {
        return std::nullopt;
    }
    if (const auto* integer = std::get_if<long long>(&arg)) {
        return ApplyPattern(IntegerDecimal(*integer), *pattern);
    }
    const double value = std::holds_alternative<float>(arg) ? std::get<float>(arg) : std::get<double>(arg);
    // Has to precede FloatingDecimal, which looks for an exponent that NaN and infinity do not
    // have.
    if (const std::optional<std::string> special = NonFinite(value)) {
        return special;
    }
    // Passed on as a float: widened to double, 0.35f would bring the digits of 0.3499999940395355
    // and round down to 0.3 under "0.0".
    if (const auto* single = std::get_if<float>(&arg)) {
        return ApplyPattern(FloatingDecimal(*single), *pattern);
    }
    return ApplyPattern(FloatingDecimal(value), *pattern);
}

// The text for the inside of one placeholder ("0", "1:00"), or nothing when it cannot
// be formatted.
std::optional<std::string> Placeholder(std::string_view inside, std::span<const FormatArg> args) {
    const std::size_t colon = inside.find(':');
    const std::string_view index = inside.substr(0, colon);
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), position);
    // std::from_chars stops at the first non-digit without an error, so the end is compared as
    // well to refuse an index such as "0x".
    if (index.empty() || error != std::errc{} || end != index.data() + index.size() ||
        position >= args.size()) {
        return std::nullopt;
    }
    const FormatArg& arg = args[position];
    // An empty format, "{0:}", counts as none. Strings also leave here, so NumberText meets only
    // numbers and its std::get<double> cannot throw.
    if (colon == std::string_view::npos || colon + 1 == inside.size() ||
        std::holds_alternative<std::string_view>(arg)) {
        return PlainText(arg);
    }
    return NumberText(arg, inside.substr(colon + 1));
}

} // namespace

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Tested before placeholders and from the left, so "{{0}}" comes out as "{0}" without
        // looking up an argument.
        if ((c == '{' || c == '}') && doubled) {
            text += c;
            i += 2;
            continue;
        }
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        // A single '}' and a '{' that is never closed are copied as ordinary text.
        if (close == std::string_view::npos) {
            text += c;
            ++i;
            continue;
        }
        const std::optional<std::string> replaced = Placeholder(pattern.substr(i + 1, close - i - 1), args);
        text += replaced ? *replaced : std::string(pattern.substr(i, close - i + 1));
        // Scanning resumes in the pattern after the placeholder, so braces inside an argument's
        // text are not expanded.
        i = close + 1;
    }
    return text;
}

std::string ToString(float value) {
    return ShortestText(value);
}

std::string ToString(int value) {
    return std::to_string(value);
}
