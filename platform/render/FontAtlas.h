#pragma once
#include <bitset>
#include <string_view>

#include <imgui.h>

// ImGui's font: DejaVu Sans with WenQuanYi Micro Hei merged in for Chinese and Korean.
// A full CJK range would make a huge atlas, so it holds only the characters asked for:
// Latin from the start, then whatever the texts drawn (content, the player's typed name)
// bring. New characters make it rebuild between frames.
class FontAtlas {
public:
    static constexpr float kPixelSize = 40; // rasterised once; other sizes scale it
    static constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Notes the characters of a UTF-8 text; cheap when they are all known.
    void Require(std::string_view utf8);
    // Between frames: rebuilds the atlas and its texture when characters were added.
    void RebuildIfNeeded();
    ImFont* font() const { return _font; }

private:
    void Build();

    std::bitset<0x10000> _requested;
    bool _dirty = true;
    bool _reportedMissing = false;
    ImVector<ImWchar> _ranges; // must outlive the atlas build
    ImFont* _font = nullptr;
};
