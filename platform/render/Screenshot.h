#pragma once
#include <string>

// Writes the frame just drawn (the back buffer) as a PNG file.
class Screenshot {
public:
    // False, with a console line, when the file cannot be written.
    static bool Write(const std::string& path, int width, int height);
};
