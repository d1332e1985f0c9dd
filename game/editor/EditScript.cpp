/*
 * Feeds script lines to the editor's commands, either spread over frames by Step or in one go by
 * RunAll. Both go through RunLine, and _next, _resumeAt, _failed and _quit carry the state from
 * one call to the next. Once _failed or _quit is set, finished() holds and no further line runs.
 */
#include "game/editor/EditScript.h"

#include <cstdio>
#include <sstream>

#include "game/editor/EditorCommands.h"
#include "game/editor/EditorSession.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

std::optional<EditScript> EditScript::Load(const std::string& path, std::string& error) {
    std::string text;
    try {
        text = ContentFile::ReadText(path);
    } catch (const ContentError& problem) {
        error = problem.what();
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return EditScript(path, std::move(lines));
}

EditScript::EditScript(std::string label, std::vector<std::string> lines)
    : _label(std::move(label)), _lines(std::move(lines)) {}

void EditScript::Step(EditorSession& session, float now) {
    if (now < _resumeAt)
        return;
    while (!finished() && RunLine(session, now)) {
    }
}

bool EditScript::RunAll(EditorSession& session) {
    // Passing _resumeAt as the time makes a wait merely add to it, so none is waited out.
    while (!finished())
        RunLine(session, _resumeAt);
    return !_failed;
}

bool EditScript::RunLine(EditorSession& session, float now) {
    // Counted on before the line runs, so that a wait, a quit or a refused line is not run again.
    const std::size_t number = _next++;
    const std::string& line = _lines[number];
    const std::vector<std::string> words = EditorCommands::Split(line);
    if (words.empty() || words[0].starts_with('#'))
        return true;
    const std::string where = _label + ":" + std::to_string(number + 1);
    if (words[0] == "quit") {
        _quit = true;
        return false;
    }
    if (words[0] == "wait") {
        try {
            // A "wait 2" met at 10 sets 12; a missing or unreadable number throws and ends the
            // script as failed.
            _resumeAt = now + std::stof(words.at(1));
        } catch (const std::exception&) {
            std::fprintf(stderr, "%s: usage: wait SECONDS\n", where.c_str());
            _failed = true;
        }
        return false;
    }
    const CommandResult result = EditorCommands::Run(session, line);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", where.c_str(), result.message.c_str());
        _failed = true;
        return false;
    }
    if (!result.message.empty())
        std::printf("%s\n", result.message.c_str());
    std::fflush(stdout);
    // The picture is taken once drawn: what follows waits for the next frame.
    return words[0] != "screenshot";
}
