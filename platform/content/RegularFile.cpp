/*
 * Opens the path, checks through the open descriptor that it is a regular file of allowed size,
 * then reads it in pieces. Descriptor owns the handle, so each early return closes it. An empty
 * file gives an empty string, not nothing.
 */
#include "platform/content/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0)
            close(_fd);
    }
    // A copy would close the same number twice, perhaps after it had been given to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return _fd; }

private:
    int _fd;
};

} // namespace

std::optional<std::string> RegularFile::Read(const std::string& path, std::size_t maxBytes,
                                             std::string& error) {
    // Without blocking: opening a pipe would otherwise wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0) {
        error =
            errno == ENOENT ? "missing file" : "cannot open the file: " + std::string(std::strerror(errno));
        return std::nullopt;
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile. A directory can be opened for reading and is turned away
    // here.
    if (fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::size_t>(status.st_size) > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    // The size can change under us: reading stops as soon as it passes the limit.
    std::string bytes;
    char buffer[64 * 1024];
    // Zero means the end of the file. With a limit of 100000, a growing file read in full buffers
    // stops at the second, at 131072 bytes.
    for (ssize_t n; (n = read(file.fd(), buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = "cannot read the file: " + std::string(std::strerror(errno));
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
    }
    return bytes;
}
