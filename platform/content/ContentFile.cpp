/*
 * Turns a path or a text into a JSON tree paired with the label that error lines start with. Load
 * is ReadText followed by Parse, and both report trouble as a ContentError, whether it came from
 * the file system, the depth limit or the JSON library.
 */
#include "platform/content/ContentFile.h"
#include "platform/content/ContentError.h"
#include "platform/content/RegularFile.h"
#include <optional>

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

// Not one of the JSON library's exceptions, so Parse can tell it from a syntax error.
class TooDeep : public std::exception {};

} // namespace

ContentFile::ContentFile(nlohmann::json json, std::string label)
    : _json(std::move(json)), _label(std::move(label)) {}

std::string ContentFile::ReadText(const std::string& path) {
    std::string error;
    std::optional<std::string> text = RegularFile::Read(path, kMaxBytes, error);
    if (!text) {
        // Matches the wording RegularFile::Read sets; if that changes, the plain byte count shows
        // instead of 4 MiB.
        if (error.starts_with("larger than"))
            error = "larger than the " + std::to_string(kMaxBytes >> 20) + " MiB a content file may hold";
        throw ContentError(path + ": " + error);
    }
    return std::move(*text);
}

ContentFile ContentFile::Load(const std::string& path) {
    return Parse(ReadText(path), path);
}

ContentFile ContentFile::Parse(const std::string& text, const std::string& label) {
    // The parser keeps its own stack, but everything that walks the tree afterwards
    // recurses: nesting is cut off while parsing.
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
        // depth counts the containers already open: the root starts at 0, the 64th level at 63,
        // and the 65th, at 64, is refused. Plain values inside the 64th level still pass.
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
