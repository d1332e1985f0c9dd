#pragma once
#include <string_view>

// Broken invariants: a state the code never produces, met anyway.
//
// THRONGS_ASSERT(condition, message) yields the condition. Where assertions are fatal
// (Debug builds, and sanitizer builds of any type, which define THRONGS_FATAL_ASSERTS) a
// false condition stops the program with file:line and the message. Elsewhere it writes one
// console error per call site and yields false, so that the caller takes its safe way out:
//     if (!THRONGS_ASSERT(slot < size, "team id out of range"))
//         return {};
//
// THRONGS_REQUIRE(condition, message) is for where no safe way out exists (a reference to
// hand back): it stops the program in every build.
#if !defined(NDEBUG) || defined(THRONGS_FATAL_ASSERTS)
#define THRONGS_ASSERTS_FATAL 1
#else
#define THRONGS_ASSERTS_FATAL 0
#endif

#define THRONGS_ASSERT(condition, message)                                                                   \
    (static_cast<bool>(condition) || ::Assertion::Failed(__FILE__, __LINE__, (message)))

#define THRONGS_REQUIRE(condition, message)                                                                  \
    do {                                                                                                     \
        if (!static_cast<bool>(condition))                                                                   \
            ::Assertion::Abort(__FILE__, __LINE__, (message));                                               \
    } while (false)

class Assertion {
public:
    // Stops the program, or reports once per site and answers false.
    static bool Failed(const char* file, int line, std::string_view message);
    [[noreturn]] static void Abort(const char* file, int line, std::string_view message);
};
