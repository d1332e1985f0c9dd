#pragma once
#include <string>

// What an editor command did: done, or refused with the reason.
struct CommandResult {
    bool ok = true;
    std::string message; // a line for the status bar (and standard output in scripts)

    static CommandResult Done(std::string message = {}) { return {true, std::move(message)}; }
    static CommandResult Refused(std::string reason) { return {false, std::move(reason)}; }
};
