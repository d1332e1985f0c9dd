#pragma once
#include <string>
#include <vector>

// Runs another program with these arguments (no shell reads them) and waits for it to end.
class ChildProcess {
public:
    // Its exit status, or -1 with `error` when it could not be started or did not exit.
    static int Run(const std::vector<std::string>& arguments, std::string& error);
};
