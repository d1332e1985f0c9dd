#pragma once
#include <optional>
#include <string>
#include <vector>

class EditorSession;

// An edit script: editor commands, one a line (a line starting with '#' is a comment), run in order as if
// their buttons were pressed. Two lines are the script's own: "wait SECONDS" lets the
// window run that long before the next line, and "quit" closes the editor. A refused
// command stops the script.
class EditScript {
public:
    // The script in `path`; nothing with `error` when it cannot be read.
    static std::optional<EditScript> Load(const std::string& path, std::string& error);
    explicit EditScript(std::string label, std::vector<std::string> lines);

    // Runs lines until one waits, quits or fails, or the script ends; `now` is the game time.
    void Step(EditorSession& session, float now);
    // Every line at once, waits not waited (a run without a window); true when none failed.
    bool RunAll(EditorSession& session);

    bool finished() const { return _next >= _lines.size() || _failed || _quit; }
    bool failed() const { return _failed; }
    bool quit() const { return _quit; }

private:
    // False when the line stops the script for now.
    bool RunLine(EditorSession& session, float now);

    std::string _label;
    std::vector<std::string> _lines;
    std::size_t _next = 0;
    float _resumeAt = 0;
    bool _failed = false;
    bool _quit = false;
};
