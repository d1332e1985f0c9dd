#include "platform/core/Assertion.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Console.h"

namespace {
std::string Describe(const char* file, int line, std::string_view message) {
    return std::string(file) + ":" + std::to_string(line) + ": " + std::string(message);
}
} // namespace

bool Assertion::Failed(const char* file, int line, std::string_view message) {
    if constexpr (THRONGS_ASSERTS_FATAL)
        Abort(file, line, message);
    // A broken invariant met every frame would flood the console: one line per site.
    static std::mutex guard;
    static std::set<std::pair<std::string, int>> reported;
    const std::lock_guard lock(guard);
    if (reported.emplace(file, line).second)
        Console::Error("assertion failed: " + Describe(file, line, message));
    return false;
}

void Assertion::Abort(const char* file, int line, std::string_view message) {
    // Straight to standard error: a test's console sink must not swallow the last words.
    const std::string text = Describe(file, line, message);
    std::fprintf(stderr, "fatal: %s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}
