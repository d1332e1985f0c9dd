/*
 * Starts the program with posix_spawn and this process's environment, then blocks until that child
 * ends; failure at either step becomes -1 with a message.
 */
#include "platform/core/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

int ChildProcess::Run(const std::vector<std::string>& arguments, std::string& error) {
    if (arguments.empty()) {
        error = "no program to run";
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // Failure comes back as the return value, not in errno, and argv[0] is taken as a path without
    // searching PATH.
    if (const int failed = posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ)) {
        error = "cannot start " + arguments[0] + ": " + std::strerror(failed);
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait; EINTR means wait again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) {
            error = std::string("lost ") + arguments[0] + ": " + std::strerror(errno);
            return -1;
        }
    if (!WIFEXITED(status)) {
        error = arguments[0] + " did not exit normally";
        return -1;
    }
    return WEXITSTATUS(status);
}
