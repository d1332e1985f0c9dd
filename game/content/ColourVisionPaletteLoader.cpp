/*
 * Turns the colour-safe palette's content into one look per team and checks it on the way. Each
 * team is first read and checked by itself, then its mark is compared with those of the teams
 * before it, and once the list is complete the colours are compared pair by pair under each
 * simulated vision. A broken rule is reported on the node that breaks it, with the other team
 * named by its place in the list.
 */
#include "game/content/ColourVisionPaletteLoader.h"

#include <string>

#include "game/content/ColourContrast.h"
#include "game/content/ColourVisionSimulation.h"
#include "game/content/UiSprites.h"
#include "game/crowd/TeamId.h"
#include "platform/core/Format.h"

namespace {
// As for skins: a name over its shadow stays readable from this contrast ratio on.
constexpr float minimumTextContrast = 2.5f;

std::string Team(std::size_t index) {
    return "Teams[" + std::to_string(index) + "]";
}

std::string MarkList() {
    std::string list;
    for (const std::string& mark : UiSprites::MarkShapes())
        list += (list.empty() ? "" : ", ") + mark;
    return list;
}

TeamLook ReadTeam(const ContentValue& node) {
    node.AllowOnly({"Colour", "Shadow", "Mark"});
    TeamLook look;
    // The one Colour serves the body and the text alike, so changing it affects both the contrast
    // with the shadow and the distance from the other teams.
    look.Mesh = look.Text = node["Colour"].Colour();
    look.Shadow = node["Shadow"].Colour();
    if (ContrastRatio(look.Text, look.Shadow) < minimumTextContrast)
        node["Shadow"].Fail("too close to Colour for text to read");
    const std::string shape = node["Mark"].String();
    // The file gives a shape, the look holds the sprite's name; the message quotes the shape as
    // written, next to the shapes that would do.
    look.Mark = UiSprites::MarkName(shape);
    if (!UiSprites::Has(look.Mark))
        node["Mark"].Fail("\"" + shape + "\" is not a mark; the marks are " + MarkList());
    return look;
}

// Every two teams, later against earlier, for each vision in turn.
void CheckApart(const std::vector<ContentValue>& nodes, const ColourVisionPalette& palette) {
    using namespace ColourVisionSimulation;
    // Three teams give the pairs 0-1, 0-2 and 1-2 for each vision. nodes and palette.Teams run in
    // parallel, so the later team's index also finds the node to blame.
    for (const Vision vision : Visions)
        for (std::size_t later = 1; later < palette.Teams.size(); ++later)
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const float difference =
                    Difference(palette.Teams[earlier].Mesh, palette.Teams[later].Mesh, vision);
                // A difference equal to the minimum passes.
                if (difference < palette.MinimumDifference)
                    nodes[later]["Colour"].Fail(Format("too close to {0}'s under {1}: {2:0.0} apart, "
                                                       "MinimumDifference {3:0.0}",
                                                       Team(earlier), Name(vision), difference,
                                                       palette.MinimumDifference));
            }
}
} // namespace

ColourVisionPalette ReadColourVisionPalette(const ContentValue& root) {
    root.AllowOnly({"MinimumDifference", "Teams"});
    ColourVisionPalette palette;
    palette.MinimumDifference = root["MinimumDifference"].Float(1, 100);
    const std::vector<ContentValue> nodes = root["Teams"].Items();
    if (nodes.size() != static_cast<std::size_t>(TeamId::MaxTeams))
        root["Teams"].Fail("has " + std::to_string(nodes.size()) + " teams, a match has " +
                           std::to_string(TeamId::MaxTeams));
    for (const ContentValue& node : nodes) {
        TeamLook look = ReadTeam(node);
        // Only the teams already accepted are in the palette here, so a shared mark is reported on
        // the later team. The look is moved into the palette only after this comparison.
        for (std::size_t other = 0; other < palette.Teams.size(); ++other)
            if (palette.Teams[other].Mark == look.Mark)
                node["Mark"].Fail("the mark of " + Team(other) + " too: every team needs its own");
        palette.Teams.push_back(std::move(look));
    }
    CheckApart(nodes, palette);
    return palette;
}
