#pragma once
#include <optional>
#include <string>

// What the editor asks of the window it runs in. A session without a window has none, and
// commands that need one say so.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The map seen from above, as the bundle's picture: PNG bytes, or nothing with `error`.
    virtual std::optional<std::string> RenderPicture(std::string& error) = 0;
    // Plays a match on the map as it stands, in the usual game, and comes back to the editor.
    virtual bool Play(std::string& error) = 0;
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    // Centres the view on (x, y) at `height` above the ground.
    virtual void LookAt(float x, float y, float height) = 0;
};
