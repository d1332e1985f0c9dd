/*
 * Keeps one table of button styles, built on the first call of All and shared from then on. The
 * named getters pick from it by position and Find by exact name; what they hand out refers into
 * the table, so it can be kept and compared by address.
 */
#include "game/content/ButtonStyle.h"

namespace {
// Positions in the table of All, which must list its entries in this order.
enum Index { kPrimary, kSecondary, kQuiet, kConfirm, kDanger, kPlayer };

// Reads 0xRRGGBB: 0xFFBD29 gives red 1, green 189/255 = 0.74 and blue 41/255 = 0.16, opaque.
constexpr Color Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255, static_cast<float>((hex >> 8) & 0xFF) / 255,
            static_cast<float>(hex & 0xFF) / 255, 1};
}
} // namespace

const std::vector<ButtonStyle>& ButtonStyle::All() {
    static const std::vector<ButtonStyle> styles{
        {"Primary", Rgb(0xFFBD29), Rgb(0x2B1D00)}, {"Secondary", Rgb(0x2E3350), Color::white()},
        {"Quiet", Rgb(0xCCD1E0), Rgb(0x1B1E2E)},   {"Confirm", Rgb(0x4CB865), Rgb(0x0E2A16)},
        {"Danger", Rgb(0x5A2B36), Color::white()}, {"Player", Rgb(0x1B1E2E), std::nullopt},
    };
    return styles;
}

const ButtonStyle& ButtonStyle::Primary() {
    return All()[kPrimary];
}

const ButtonStyle& ButtonStyle::Secondary() {
    return All()[kSecondary];
}

const ButtonStyle& ButtonStyle::Quiet() {
    return All()[kQuiet];
}

const ButtonStyle& ButtonStyle::Confirm() {
    return All()[kConfirm];
}

const ButtonStyle& ButtonStyle::Danger() {
    return All()[kDanger];
}

const ButtonStyle& ButtonStyle::Player() {
    return All()[kPlayer];
}

const ButtonStyle* ButtonStyle::Find(const std::string& name) {
    for (const ButtonStyle& style : All())
        if (style.name == name)
            return &style;
    return nullptr;
}
