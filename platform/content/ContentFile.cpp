#include "platform/content/ContentFile.h"
#include "platform/content/ContentError.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The library's messages start with an exception tag; the position and cause are what help.
std::string ParseProblem(const nlohmann::json::exception& error) {
    std::string what = error.what();
    const std::size_t tag = what.find("] ");
    if (tag != std::string::npos) {
        what = what.substr(tag + 2);
    }
    for (char& c : what) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return what;
}

class TooDeep : public std::exception {};

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return _fd; }

private:
    int _fd;
};

} // namespace

ContentFile::ContentFile(nlohmann::json json, std::string label)
    : _json(std::move(json)), _label(std::move(label)) {}

std::string ContentFile::ReadText(const std::string& path) {
    // Without blocking: opening a pipe would otherwise wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0) {
        throw ContentError(path + (errno == ENOENT
                                       ? ": missing file"
                                       : ": cannot open the file: " + std::string(std::strerror(errno))));
    }
    struct stat status {};
    if (fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw ContentError(path + ": not a regular file");
    }
    // The size can change under us: reading stops as soon as it passes the limit.
    std::string text;
    char buffer[64 * 1024];
    for (ssize_t n; (n = read(file.fd(), buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw ContentError(path + ": cannot read the file: " + std::strerror(errno));
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxBytes) {
            throw ContentError(path + ": larger than the " + std::to_string(kMaxBytes >> 20) +
                               " MiB a content file may hold");
        }
    }
    return text;
}

ContentFile ContentFile::Load(const std::string& path) {
    return Parse(ReadText(path), path);
}

ContentFile ContentFile::Parse(const std::string& text, const std::string& label) {
    // The parser keeps its own stack, but everything that walks the tree afterwards
    // recurses: nesting is cut off while parsing.
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
        if (depth >= kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                   event == nlohmann::json::parse_event_t::array_start)) {
            throw TooDeep();
        }
        return true;
    };
    try {
        return ContentFile(nlohmann::json::parse(text, limitDepth), label);
    } catch (const TooDeep&) {
        throw ContentError(label + ": malformed JSON: nested deeper than " + std::to_string(kMaxDepth) +
                           " levels");
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(label + ": malformed JSON: " + ParseProblem(error));
    }
}
