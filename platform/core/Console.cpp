/*
 * Sends each line to the installed sink or, without one, to standard error.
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

void Console::Write(Level level, std::string_view line) {
    if (sink) {
        // The sink also gets Info lines when not verbose, and gets no prefix.
        sink(level, line);
        return;
    }
    if (level == Level::Info && !verbose)
        return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a zero, so its length limits the print.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
