#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The few UTF-8 steps the interface needs: typed text is UTF-8, and a backspace must
// remove a whole character, not a byte of one.
class Utf8 {
public:
    // The code point at `at`, advancing `at` past it; a malformed byte reads as U+FFFD.
    static char32_t Next(std::string_view text, size_t& at);
    static size_t CodePointCount(std::string_view text);
    // Removes the last character, if any.
    static void PopBack(std::string& text);
    // The longest prefix of at most `count` characters.
    static std::string_view Prefix(std::string_view text, size_t count);
};
