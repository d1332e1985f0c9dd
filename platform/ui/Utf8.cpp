/*
 * Decodes UTF-8 one code point at a time, and builds counting, cutting and backspacing on that
 * single step. Next moves forward by at least one byte even on malformed input, so the loops over
 * it end; its caller must pass a position inside the text.
 */
#include "platform/ui/Utf8.h"

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

char32_t Utf8::Next(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++at;
        return kReplacement;
    }
    if (at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(c)) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a possible start.
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
        // 0xE9.
        value = (value << 6) | (c & 0x3F);
    }
    at += length;
    return value;
}

size_t Utf8::CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count)
        Next(text, at);
    return count;
}

void Utf8::PopBack(std::string& text) {
    if (text.empty())
        return;
    size_t start = text.size() - 1;
    // Steps back over at most three continuation bytes, as a sequence has no more than four bytes
    // in all.
    while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start])) && text.size() - start < 4)
        --start;
    size_t at = start;
    Next(text, at);
    // A torn sequence at the end loses only its last byte.
    text.erase(at == text.size() ? start : text.size() - 1);
}

std::string_view Utf8::Prefix(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t i = 0; i < count && at < text.size(); ++i)
        Next(text, at);
    return text.substr(0, at);
}
