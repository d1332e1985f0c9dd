/*
 * Builds the team palette from three parallel colour lists, where entry i of each list belongs to
 * the same team colour. The lists are read first, then their lengths are compared, and only then
 * is each text colour measured against its shadow, because that loop indexes all three by one
 * count. The checks rely on Fail not returning.
 */
#include "game/content/PaletteLoader.h"
#include "game/content/ColourContrast.h"
#include <string>

namespace {

// As for skins: a name over its shadow stays readable from this contrast ratio on.
constexpr float minimumTextContrast = 2.5f;

std::vector<Color> ReadColours(const ContentValue& list) {
    std::vector<Color> colours;
    for (const ContentValue& item : list.Items()) {
        colours.push_back(item.Colour());
    }
    return colours;
}

} // namespace

TeamPalette ReadPalette(const ContentValue& root) {
    root.AllowOnly({"MeshColors", "UITextColors", "UIShadowColors"});
    TeamPalette palette;
    palette.MeshColors = ReadColours(root["MeshColors"]);
    palette.UITextColors = ReadColours(root["UITextColors"]);
    palette.UIShadowColors = ReadColours(root["UIShadowColors"]);
    // The player's saved index defaults to 0, so there is at least that entry.
    if (palette.MeshColors.empty()) {
        root["MeshColors"].Fail("needs at least one colour");
    }
    const std::size_t count = palette.MeshColors.size();
    // MeshColors sets the length, and the other two are measured against it, so the message lands
    // on the list that differs.
    for (const char* list : {"UITextColors", "UIShadowColors"}) {
        const std::size_t length = root[list].Items().size();
        if (length != count) {
            root[list].Fail("has " + std::to_string(length) + " colours, MeshColors " +
                            std::to_string(count));
        }
    }
    // The nodes are kept beside the parsed colours so that a failure can point at the exact shadow
    // entry.
    const std::vector<ContentValue> shadows = root["UIShadowColors"].Items();
    for (std::size_t i = 0; i < count; ++i) {
        if (ContrastRatio(palette.UITextColors[i], palette.UIShadowColors[i]) < minimumTextContrast) {
            shadows[i].Fail("too close to UITextColors[" + std::to_string(i) + "] for text to read");
        }
    }
    return palette;
}
