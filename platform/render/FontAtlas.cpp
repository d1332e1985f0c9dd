/*
 * Collects the characters that texts ask for and rebuilds ImGui's font atlas when a new one turns
 * up. Painters call Require while drawing, which only marks characters. RebuildIfNeeded does the
 * work and has to run between frames, because it replaces the font and texture that pending draw
 * data still refers to.
 */
#include "platform/render/FontAtlas.h"

#include <filesystem>
#include <string>

#include <backends/imgui_impl_opengl3.h>

#include "platform/core/Console.h"
#include "platform/ui/Utf8.h"

void FontAtlas::Require(std::string_view utf8) {
    for (size_t at = 0; at < utf8.size();) {
        const char32_t codepoint = Utf8::Next(utf8, at);
        // Code points above 0xFFFF do not fit the bitset and are passed over, so they never cause
        // a rebuild.
        if (codepoint < _requested.size() && !_requested[codepoint]) {
            _requested[codepoint] = true;
            _dirty = true;
        }
    }
}

void FontAtlas::RebuildIfNeeded() {
    if (!_dirty)
        return;
    Build();
    // The backend's texture still holds the old atlas, so it is dropped and made again from the
    // new one.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void FontAtlas::Build() {
    _dirty = false;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Frees the fonts as well, so _font dangles until it is set again below.
    atlas.Clear();
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;

    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesDefault());
    for (size_t codepoint = 1; codepoint < _requested.size(); ++codepoint)
        if (_requested[codepoint])
            builder.AddChar(static_cast<ImWchar>(codepoint));
    // BuildRanges appends, so the ranges of the previous build have to go first.
    _ranges.clear();
    builder.BuildRanges(&_ranges);

    const bool haveLatin = std::filesystem::exists(kLatinFont);
    const bool haveCjk = std::filesystem::exists(kCjkFont);
    if ((!haveLatin || !haveCjk) && !_reportedMissing) {
        _reportedMissing = true;
        Console::Error(
            std::string("font missing: ") + (haveLatin ? kCjkFont : kLatinFont) +
            (haveLatin ? " (Chinese and Korean texts will show as boxes)" : " (using ImGui's default font)") +
            "; install fonts-dejavu-core and fonts-wqy-microhei");
    }
    if (!haveLatin) {
        _font = atlas.AddFontDefault();
    } else {
        ImFontConfig latin;
        latin.OversampleH = 1; // the atlas stays small; text is drawn near its raster size
        _font = atlas.AddFontFromFileTTF(kLatinFont, kPixelSize, &latin, _ranges.Data);
        if (haveCjk) {
            // Glyphs DejaVu already has win; the merged font only fills the gaps.
            ImFontConfig cjk;
            cjk.MergeMode = true;
            cjk.OversampleH = 1;
            atlas.AddFontFromFileTTF(kCjkFont, kPixelSize, &cjk, _ranges.Data);
        }
    }
    atlas.Build();
}
