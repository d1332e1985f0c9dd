#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Composite formatting as the game's texts are written: "{0}", "{1:00}", "{0:0.0}", with
// "{{" and "}}" for braces and invariant (dot) decimals. A placeholder that is malformed,
// names a missing argument or uses a format we do not have is left in the text as it is.
//
// Numeric formats are the custom digit patterns: '0' a digit always shown, '#' a digit
// shown when significant, '.' the decimal point ("0", "00", "0.", "0.0", "0.00", "#",
// "0.##"). The value is rounded at the last shown digit, half away from zero, on its
// shortest decimal form (so 0.35f reads "0.4" with "0.0", as written); a value that
// rounds to zero loses its minus sign. Strings ignore the format.

// One argument, as Format sees it: floats keep their own shortest form.
using FormatArg = std::variant<long long, float, double, std::string_view>;

template <class T> FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(!std::is_same_v<T, bool> && !std::is_same_v<T, char>,
                      "format text, not bools or chars");
        return static_cast<long long>(value);
    } else {
        return std::string_view(value);
    }
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatWith(pattern, list);
}

// The shortest text that reads back as the same float ("0.1", "100", "1e-07");
// "NaN", "Infinity" and "-Infinity" for the rest.
std::string ToString(float value);
std::string ToString(int value);
