/*
 * Reads the back buffer into memory, turns it upright and opaque, and saves it as a PNG. Call it
 * with the window's framebuffer bound, after drawing and before the buffers are swapped, since a
 * swap leaves the back buffer's content undefined.
 */
#include "platform/render/Screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <stb_image_write.h>

#include "platform/core/Console.h"
#include "platform/core/OutputPath.h"
#include "platform/render/Gl.h"

bool Screenshot::Write(const std::string& path, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(stride * static_cast<size_t>(height));
    // Rows then follow each other without padding, as stride assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL reads rows from the bottom; PNG stores them from the top. The window is
    // opaque, whatever blending left in alpha.
    std::vector<std::uint8_t> rows(pixels.size());
    // With a height of 3, row 0 goes to row 2 and row 1 stays.
    for (size_t y = 0; y < static_cast<size_t>(height); ++y)
        std::copy_n(pixels.data() + y * stride, stride,
                    rows.data() + (static_cast<size_t>(height) - 1 - y) * stride);
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    // Checked before writing, so the log can name the problem.
    if (const std::string problem = OutputPathProblem(path); !problem.empty()) {
        Console::Error("cannot write screenshot " + problem);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rows.data(), static_cast<int>(stride))) {
        Console::Error("cannot write screenshot " + path);
        return false;
    }
    Console::Log("screenshot " + path);
    return true;
}
