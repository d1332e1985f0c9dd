/*
 * Turns each message into a single line, then hands it to the sink when one is set, otherwise to
 * standard error.
 */
#include "platform/core/Console.h"

#include <cstdio>

namespace {
bool verbose = false;
Console::Sink sink;
} // namespace

void Console::SetVerbose(bool value) {
    verbose = value;
}

void Console::SetSink(Sink value) {
    sink = std::move(value);
}

// A message is one line whatever it quotes: control characters are written as escapes.
std::string Console::OneLine(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (const char c : line) {
        // Unsigned, so UTF-8 bytes from 0x80 up pass unchanged; where char is signed they would
        // compare below 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            text += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            text += escape;
        }
    }
    return text;
}

void Console::Write(Level level, std::string_view message) {
    const std::string line = OneLine(message);
    // The sink comes before the verbose test, so it also receives Info lines that would not be
    // printed.
    if (sink) {
        sink(level, line);
        return;
    }
    if (level == Level::Info && !verbose)
        return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
