#pragma once
#include <stdexcept>

// A content file that cannot be used. The message is one line that names the file and
// the problem, ready for the console or for the content check's report.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
