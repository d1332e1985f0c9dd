#pragma once
#include <functional>
#include <string>
#include <string_view>

// The engine console: one line per message. Information lines are printed only when
// verbose; warnings and errors always go to standard error. Tests can catch the lines.
class Console {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Log(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    static void SetVerbose(bool verbose);
    // Replaces where lines go; an empty sink restores the standard one.
    static void SetSink(Sink sink);
    // The text with every control character (line breaks, NUL) written as \xNN.
    static std::string OneLine(std::string_view text);

private:
    static void Write(Level level, std::string_view line);
};
