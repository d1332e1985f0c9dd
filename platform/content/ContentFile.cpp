#include "platform/content/ContentFile.h"
#include "platform/content/ContentError.h"
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The library's messages start with an exception tag; the position and cause are what help.
std::string ParseProblem(const nlohmann::json::parse_error& error) {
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

} // namespace

ContentFile::ContentFile(nlohmann::json json, std::string label)
    : _json(std::move(json)), _label(std::move(label)) {}

ContentFile ContentFile::Load(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw ContentError(path + ": missing file");
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        throw ContentError(path + ": cannot read the file");
    }
    return Parse(text.str(), path);
}

ContentFile ContentFile::Parse(const std::string& text, const std::string& label) {
    try {
        return ContentFile(nlohmann::json::parse(text), label);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(label + ": malformed JSON: " + ParseProblem(error));
    }
}
