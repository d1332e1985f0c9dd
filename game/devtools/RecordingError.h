#pragma once
#include <stdexcept>

// A match recording that cannot be played: its one-line message names the file and why.
class RecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
