/*
 * Turns the JSON files under content/ui into UiLayout trees and refuses one that breaks the schema
 * or lacks a part the game wires. ReadNodes and ReadNode call each other down the tree; a
 * template's fields go in first, the node's own over them, and the button style last, once the
 * children exist. A screen's reader gathers the templates, builds the tree from them and then
 * checks the finished tree against the lists in UiLayoutPaths. LoadUiLayouts and CheckUiLayouts
 * run the same readers: the first lets a ContentError out, the second turns it into a line of
 * text.
 */
#include "game/content/UiLayoutLoader.h"

#include <filesystem>
#include <map>
#include <set>

#include "game/content/ButtonStyle.h"
#include "game/content/UiLayoutPaths.h"
#include "game/content/UiSprites.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

namespace {
using Node = UiLayout::Node;
using Templates = std::map<std::string, ContentValue>;

// Layouts are authored on the 1242×2208 reference canvas; far beyond it is a typo.
constexpr float PositionLimit = 10000;
// The highest count a "repeat" may ask for, itself allowed; the copies then end in 0 to 19.
constexpr int MaxRepeat = 20;

// One pair of bounds serves both numbers, so a caller cannot limit x and y apart.
Vector2 ReadPair(const ContentValue& node, float min, float max) {
    const std::vector<ContentValue> items = node.Items();
    // The length is tested before the items are read, since a shorter list has no items[1].
    if (items.size() != 2)
        node.Fail("expected two numbers [x, y]");
    return {items[0].Float(min, max), items[1].Float(min, max)};
}

Text::Alignment ReadAlignment(const ContentValue& node) {
    using A = Text::Alignment;
    return node.Choice<A>({{"UpperLeft", A::UpperLeft},
                           {"UpperCenter", A::UpperCenter},
                           {"UpperRight", A::UpperRight},
                           {"MiddleLeft", A::MiddleLeft},
                           {"MiddleCenter", A::MiddleCenter},
                           {"MiddleRight", A::MiddleRight},
                           {"LowerLeft", A::LowerLeft},
                           {"LowerCenter", A::LowerCenter},
                           {"LowerRight", A::LowerRight}});
}

// Builds a new image from this node alone. ReadFields puts it in place of a template's image as a
// whole, so a node that writes only "sprite" gets a white picture even where the template's image
// had a colour, unless a button style then fills it.
UiLayout::Image ReadImage(const ContentValue& node) {
    node.AllowOnly({"color", "sprite", "catchesPresses"});
    UiLayout::Image image;
    image.catchesPresses = node.BoolOr("catchesPresses", false);
    if (node.Has("color"))
        image.color = node["color"].Colour();
    if (node.Has("sprite")) {
        image.sprite = node["sprite"].NonEmptyString();
        if (!UiSprites::Has(image.sprite))
            node["sprite"].Fail("\"" + image.sprite + "\" is not one of the game's pictures");
    }
    return image;
}

// Like an image, a label replaces the template's label whole: to change only the text, a node must
// repeat the size, colour and the rest. Neither "key" nor "text" is required; without them both
// strings stay empty.
UiLayout::Label ReadLabel(const ContentValue& node) {
    node.AllowOnly({"key", "text", "size", "color", "align", "fit", "shadow"});
    UiLayout::Label label;
    if (node.Has("key") && node.Has("text"))
        node.Fail("a label takes a translation \"key\" or a literal \"text\", not both");
    if (node.Has("key"))
        label.key = node["key"].NonEmptyString();
    if (node.Has("text"))
        label.text = node["text"].String();
    // Read without asking Has first, so the default of 40 in UiLayout::Label never stands in for a
    // size the file leaves out.
    label.fontSize = node["size"].Int(8, 400);
    if (node.Has("color"))
        label.color = node["color"].Colour();
    if (node.Has("align"))
        label.alignment = ReadAlignment(node["align"]);
    label.fit = node.BoolOr("fit", false);
    // The shadow exists only if shadowOffset is set. Its offset and colour are both read without
    // asking Has, so a shadow in the file does not fall back on the default shadowColor.
    if (node.Has("shadow")) {
        const ContentValue shadow = node["shadow"];
        shadow.AllowOnly({"offset", "color"});
        label.shadowOffset = ReadPair(shadow["offset"], -50, 50);
        label.shadowColor = shadow["color"].Colour();
    }
    return label;
}

// Merged into what a template gave, field by field.
void ReadLandscape(const ContentValue& node, std::optional<UiLayout::Landscape>& out) {
    node.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size"});
    // Starts from the template's landscape fields if there are any: a template that gives "pos"
    // and a node that gives "size" end up with both.
    UiLayout::Landscape landscape = out.value_or(UiLayout::Landscape{});
    // "anchor" sets both corners and has to come before the two single ones, which may then move
    // one of them. With "anchor" [0.5, 1] and "anchorMin" [0, 1] the result is anchorMin (0, 1)
    // and anchorMax (0.5, 1).
    if (node.Has("anchor"))
        landscape.anchorMin = landscape.anchorMax = ReadPair(node["anchor"], 0, 1);
    if (node.Has("anchorMin"))
        landscape.anchorMin = ReadPair(node["anchorMin"], 0, 1);
    if (node.Has("anchorMax"))
        landscape.anchorMax = ReadPair(node["anchorMax"], 0, 1);
    if (node.Has("pivot"))
        landscape.pivot = ReadPair(node["pivot"], -1, 2);
    if (node.Has("pos"))
        landscape.position = ReadPair(node["pos"], -PositionLimit, PositionLimit);
    if (node.Has("size"))
        landscape.size = ReadPair(node["size"], -PositionLimit, PositionLimit);
    // Stored even if the object held no field, so the node then counts as having a landscape in
    // ReadNode's test against clearOfBanner.
    out = landscape;
}

// The rectangle and what the object carries; a template's fields come first and the
// node's own override them.
void ReadFields(const ContentValue& node, Node& out) {
    // ReadNode runs this twice on the same Node when a template is used, so each line must leave
    // `out` as it is when its field is absent. A node can replace what the template gave but has
    // no way to take away its image, alpha or button.
    if (node.Has("anchor"))
        out.anchorMin = out.anchorMax = ReadPair(node["anchor"], 0, 1);
    if (node.Has("anchorMin"))
        out.anchorMin = ReadPair(node["anchorMin"], 0, 1);
    if (node.Has("anchorMax"))
        out.anchorMax = ReadPair(node["anchorMax"], 0, 1);
    if (node.Has("pivot"))
        out.pivot = ReadPair(node["pivot"], -1, 2);
    if (node.Has("pos"))
        out.position = ReadPair(node["pos"], -PositionLimit, PositionLimit);
    // Negative sizes are accepted, by the same limits as positions.
    if (node.Has("size"))
        out.size = ReadPair(node["size"], -PositionLimit, PositionLimit);
    if (node.Has("rotation"))
        out.rotation = node["rotation"].Float(-360, 360);
    // The fall-back is the value already in `out`, not a constant: a template's "active": false
    // lasts unless the node writes the field itself.
    out.active = node.BoolOr("active", out.active);
    out.canvas = node.BoolOr("canvas", out.canvas);
    // Only the name is checked here; the string is kept as it is, and a non-empty one is what
    // makes the object a button for Require.
    if (node.Has("button")) {
        out.button = node["button"].NonEmptyString();
        if (!UiLayoutPaths::IsCallback(out.button))
            node["button"].Fail("\"" + out.button + "\" is not a callback the screens offer");
    }
    // The style is only named and looked up at this point. Its colours go on in ApplyStyle, when
    // the template, the node and the children have all been read.
    if (node.Has("style")) {
        out.style = node["style"].NonEmptyString();
        if (!ButtonStyle::Find(out.style))
            node["style"].Fail("no button style \"" + out.style + "\"");
    }
    if (node.Has("alpha"))
        out.alpha = node["alpha"].Float(0, 1);
    // Passes on the template's value to be merged, where image and label below are replaced.
    if (node.Has("landscape"))
        ReadLandscape(node["landscape"], out.landscape);
    out.clearOfBanner = node.BoolOr("clearOfBanner", out.clearOfBanner);
    if (node.Has("spin"))
        out.spin = node["spin"].Float(-3600, 3600);
    if (node.Has("platform"))
        out.platform = node["platform"].Int(1, 2);
    if (node.Has("image"))
        out.image = ReadImage(node["image"]);
    if (node.Has("label"))
        out.label = ReadLabel(node["label"]);
}

// Declared ahead because ReadNode needs it for the children, and it needs ReadNode for each item.
void ReadNodes(const ContentValue& list, const Templates& templates, int depth, std::vector<Node>& out);

// A styled button's texts take the style's colour, without a shadow of their own; a button
// styled inside it keeps its own.
void StyleTexts(Node& node, const ButtonStyle& style) {
    // The node's own label counts too, so a button that carries its text itself is coloured like
    // one with the text in a child.
    if (node.label) {
        // A style without a text colour leaves the label's own, but the shadow still goes.
        if (style.text)
            node.label->color = *style.text;
        node.label->shadowOffset.reset();
    }
    // Stops at a child with a style of its own, along with everything under it: ReadNode finished
    // that child earlier, and going on would paint over its colours.
    for (Node& child : node.children)
        if (child.style.empty())
            StyleTexts(child, style);
}

// Paints the style over colours written in the file, on the node's picture and on the labels below
// it. The pointer from Find is used without a test because ReadFields has already refused a name
// that Find does not know.
void ApplyStyle(const ContentValue& where, Node& node) {
    const ButtonStyle* style = ButtonStyle::Find(node.style);
    if (!node.image)
        where.Fail("the button style of \"" + node.name + "\" fills its picture, and it has none");
    node.image->color = style->fill;
    StyleTexts(node, *style);
}

// Builds one object with its whole subtree. Depth starts at 0 for a top-level object and grows by
// one per level of children, the template's as well as the node's, so thirteen levels pass. That
// limit is what ends the recursion when a template's child names the same template again.
Node ReadNode(const ContentValue& node, const Templates& templates, int depth) {
    node.AllowOnly({"name",     "template", "repeat", "anchor",    "anchorMin",     "anchorMax",
                    "pivot",    "pos",      "size",   "rotation",  "active",        "canvas",
                    "button",   "style",    "alpha",  "landscape", "clearOfBanner", "spin",
                    "platform", "image",    "label",  "children"});
    // Deep enough for any screen; deeper means a template that uses itself.
    if (depth > 12)
        node.Fail("nested too deep (a template that uses itself?)");
    Node out;
    out.name = node["name"].NonEmptyString();
    // Node::Find splits its path at '/', so a name holding one could not be reached.
    if (out.name.find('/') != std::string::npos)
        node["name"].Fail("a name cannot hold '/'");
    // The template is read from its raw ContentValue again for each node that names it, so no two
    // nodes share a tree.
    if (node.Has("template")) {
        const std::string name = node["template"].NonEmptyString();
        const auto found = templates.find(name);
        if (found == templates.end())
            node["template"].Fail("no template \"" + name + "\"");
        ReadFields(found->second, out);
        // A template's children go into out.children before the node's own, which are added behind
        // them and do not replace them.
        if (found->second.Has("children"))
            ReadNodes(found->second["children"], templates, depth + 1, out.children);
    }
    // Comes after the template so that the node has the last word. The checks that follow see the
    // merged result: a template's clearOfBanner together with a landscape on the node is refused
    // too.
    ReadFields(node, out);
    // Both would move the same edges.
    if (out.clearOfBanner && out.landscape)
        node.Fail("an object keeps clear of the banner or changes shape in landscape, not both");
    if (node.Has("children"))
        ReadNodes(node["children"], templates, depth + 1, out.children);
    // Has to follow the children, or StyleTexts would find no labels below the node to colour.
    if (!out.style.empty())
        ApplyStyle(node, out);
    return out;
}

// A node with "repeat" becomes count copies, Name0, Name1 …, each `step` from the last.
void ReadNodes(const ContentValue& list, const Templates& templates, int depth, std::vector<Node>& out) {
    // Names already used in this list, with the repeat's number on them.
    std::set<std::string> names;
    for (const ContentValue& item : list.Items()) {
        Node node = ReadNode(item, templates, depth);
        int count = 1;
        Vector2 step{0, 0};
        // Handled here and not in ReadNode, which returns a single object and only lets the field
        // through.
        if (item.Has("repeat")) {
            const ContentValue repeat = item["repeat"];
            repeat.AllowOnly({"count", "step"});
            count = repeat["count"].Int(1, MaxRepeat);
            step = ReadPair(repeat["step"], -PositionLimit, PositionLimit);
        }
        // For "Row" at y 100 with count 3 and step [0, -80] this gives Row0 at 100, Row1 at 20 and
        // Row2 at -60. Each copy takes the children along unchanged.
        for (int i = 0; i < count; ++i) {
            Node copy = node;
            // Tests for the field and not for count > 1, so a repeat of one still gives Row0, the
            // name UiLayoutPaths::Rows looks for first.
            if (item.Has("repeat"))
                copy.name += std::to_string(i);
            copy.position = node.position + step * static_cast<float>(i);
            // A landscape position replaces the plain one, so it needs the same shift or the
            // copies would land on top of each other on a wide screen. Without one, the plain
            // position shifted above holds there too.
            if (node.landscape && node.landscape->position)
                copy.landscape->position = *node.landscape->position + step * static_cast<float>(i);
            // The wired parts are found by path, so a name must mean one object: a plain "Row1"
            // beside a "Row" repeated twice is refused.
            if (!names.insert(copy.name).second)
                item.Fail("two objects named \"" + copy.name + "\" under one parent");
            out.push_back(std::move(copy));
        }
    }
}

// Collects the templates by name, still unread. Without a "templates" field the map is empty, and
// a node that names a template then fails in ReadNode.
Templates ReadTemplates(const ContentValue& root) {
    Templates templates;
    if (!root.Has("templates"))
        return templates;
    for (auto& [name, node] : root["templates"].Members()) {
        // "name", "template" and "repeat" are left out: they belong to the node that uses the
        // template. A template's children are ordinary nodes and may have all three.
        node.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "rotation", "active",
                        "canvas", "button", "style", "alpha", "landscape", "clearOfBanner", "spin",
                        "platform", "image", "label", "children"});
        templates.emplace(name, node);
    }
    return templates;
}

// Puts the top-level objects under a node made here. Its name "Root" is no part of a path, so
// paths start with a top-level object's name.
Node ReadRoot(const ContentValue& node, const Templates& templates) {
    std::vector<Node> roots;
    ReadNodes(node, templates, 0, roots);
    Node root;
    root.name = "Root";
    root.children = std::move(roots);
    return root;
}

// Every object the game wires by name must be in the layout, with what it is wired as.
void Require(const ContentValue& where, const Node& root, const std::vector<UiLayoutPaths::Wired>& wired) {
    using Need = UiLayoutPaths::Need;
    // Stops at the first part that is absent or of the wrong kind. A need other than the four
    // below asks only that the object exist.
    for (const auto& [path, need] : wired) {
        const Node* node = root.Find(path);
        if (!node)
            where.Fail("no object \"" + path + "\" (the game wires it by name)");
        if (need == Need::Label && !node->label)
            where.Fail("\"" + path + "\" needs a label");
        if (need == Need::Image && !node->image)
            where.Fail("\"" + path + "\" needs an image");
        if (need == Need::Canvas && !node->canvas)
            where.Fail("\"" + path + "\" needs a canvas of its own");
        if (need == Need::Button && node->button.empty())
            where.Fail("\"" + path + "\" needs to be a button");
    }
}

// Checks every numbered row of a table for the same parts. The layout decides how many rows there
// are, but Row0 at least must be there.
void RequireRows(const ContentValue& where, const Node& root, const std::string& table,
                 const std::vector<UiLayoutPaths::Wired>& parts) {
    const std::vector<std::string> rows = UiLayoutPaths::Rows(root, table);
    if (rows.empty())
        where.Fail("\"" + table + "\" holds no row (Row0, Row1 …)");
    for (const std::string& row : rows)
        Require(where, root, UiLayoutPaths::Under(row, parts));
}

// Each named prefab, one object tree with every part the game wires; no others.
std::map<std::string, Node>
ReadPrefabs(const ContentValue& node, const Templates& templates,
            const std::map<std::string, std::vector<UiLayoutPaths::Wired>>& wanted) {
    std::map<std::string, Node> prefabs;
    // Goes through the wanted names, not those in the file, so an absent prefab is reported by
    // name; the loop after it catches the extra ones.
    for (const auto& [name, parts] : wanted) {
        if (!node.Has(name))
            node.Fail("no prefab \"" + name + "\" (the game makes copies of it)");
        Node prefab = ReadNode(node[name], templates, 0);
        // The paths in `parts` start below the prefab itself and leave out its own name, which
        // need not match the key.
        Require(node[name], prefab, parts);
        prefabs.emplace(name, std::move(prefab));
    }
    for (const auto& [name, value] : node.Members())
        if (!wanted.count(name))
            value.Fail("\"" + name + "\" is not a prefab the game makes");
    return prefabs;
}

// The file stays open to `read` until it returns. The UiLayout it gives back holds plain values
// and no ContentValue, so it outlives the file.
template <class Read> auto LoadFile(const std::string& path, Read read) {
    const ContentFile file = ContentFile::Load(path);
    return read(file.Root());
}

std::string Path(const std::string& contentDir, const char* file) {
    return (std::filesystem::path(contentDir) / "ui" / file).string();
}

UiLayout::Scaler ReadScaler(const ContentValue& node) {
    node.AllowOnly({"mode", "matchWidthOrHeight", "landscapeReference"});
    using Mode = CanvasScaler::ScreenMatchMode;
    UiLayout::Scaler scaler;
    scaler.mode = node["mode"].Choice<Mode>({{"MatchWidthOrHeight", Mode::MatchWidthOrHeight},
                                             {"Expand", Mode::Expand},
                                             {"Shrink", Mode::Shrink}});
    // In the other modes the number is not read and keeps its default of 1.
    if (scaler.mode == Mode::MatchWidthOrHeight)
        scaler.matchWidthOrHeight = node["matchWidthOrHeight"].Float(0, 1);
    if (node.Has("landscapeReference")) {
        // The lower bound of 1 keeps zero and negative sizes out; equal sides are refused just
        // below.
        scaler.landscapeReference = ReadPair(node["landscapeReference"], 1, PositionLimit);
        if (scaler.landscapeReference->x <= scaler.landscapeReference->y)
            node["landscapeReference"].Fail("a landscape reference is wider than tall");
    }
    return scaler;
}

// A panel: its objects, with the parts the game wires by name; a panel that opens over
// the match on a canvas of its own also carries that canvas's scaler.
UiLayout ReadPanelLayout(const ContentValue& root, const std::vector<UiLayoutPaths::Wired>& parts,
                         bool ownCanvas) {
    if (ownCanvas)
        root.AllowOnly({"scaler", "templates", "objects"});
    else
        root.AllowOnly({"templates", "objects"});
    // Without a canvas of its own the panel's layout.scaler keeps the defaults and says nothing
    // about the file.
    UiLayout layout;
    if (ownCanvas)
        layout.scaler = ReadScaler(root["scaler"]);
    layout.root = ReadRoot(root["objects"], ReadTemplates(root));
    Require(root["objects"], layout.root, parts);
    return layout;
}
} // namespace

// The templates serve the objects and the prefabs alike, so they are read once and passed to both.
UiLayout ReadHudLayout(const ContentValue& root) {
    root.AllowOnly({"scaler", "templates", "objects", "prefabs"});
    UiLayout layout;
    layout.scaler = ReadScaler(root["scaler"]);
    const Templates templates = ReadTemplates(root);
    layout.root = ReadRoot(root["objects"], templates);
    layout.prefabs = ReadPrefabs(root["prefabs"], templates,
                                 {{UiLayoutPaths::MarkerPrefab, UiLayoutPaths::MarkerParts()},
                                  {UiLayoutPaths::DangerArrowPrefab, UiLayoutPaths::DangerArrowParts()}});
    Require(root["objects"], layout.root, UiLayoutPaths::Hud());
    // The ranking's numbered rows are checked as a group. PinnedRow is no part of that numbering,
    // so it is checked on its own below for the same parts.
    RequireRows(root["objects"], layout.root, UiLayoutPaths::Ranking, UiLayoutPaths::RankingRowParts());
    Require(root["objects"], layout.root,
            UiLayoutPaths::Under(UiLayoutPaths::PinnedRow, UiLayoutPaths::RankingRowParts()));
    return layout;
}

UiLayout ReadSettingsLayout(const ContentValue& root) {
    return ReadPanelLayout(root, UiLayoutPaths::SettingsParts(), false);
}

UiLayout ReadPauseLayout(const ContentValue& root) {
    return ReadPanelLayout(root, UiLayoutPaths::PauseParts(), true);
}

UiLayout ReadDisplayLayout(const ContentValue& root) {
    return ReadPanelLayout(root, UiLayoutPaths::DisplayParts(), false);
}

// Reads one of the two sets in the file. Both names stay in the allowed list, since the other set
// is present while this one is read; its objects are not looked at.
UiLayout ReadGameOverLayout(const ContentValue& root, const std::string& set) {
    root.AllowOnly({"templates", "normal", "getReward"});
    UiLayout layout;
    const ContentValue objects = root[set];
    layout.root = ReadRoot(objects, ReadTemplates(root));
    // The panel is shown and hidden as one object.
    if (layout.root.children.size() != 1)
        objects.Fail("expected the one panel object, with everything else inside it");
    const Node& panel = layout.root.children.front();
    // The normal panel is itself the button that leads on once the results are in.
    if (set == "normal" && panel.button.empty())
        objects.Fail("the normal panel \"" + panel.name + "\" must be a button");
    // Paths start below the panel, not at layout.root, so they do not depend on what the panel is
    // called.
    Require(objects, panel, UiLayoutPaths::GameOverPanel());
    RequireRows(objects, panel, UiLayoutPaths::Table, UiLayoutPaths::GameOverRowParts());
    return layout;
}

// Unlike the HUD's, the paths in UiLayoutPaths::Home start below the single top-level object; a
// "repeat" of two or more on it fails the count.
UiLayout ReadHomeLayout(const ContentValue& root) {
    root.AllowOnly({"scaler", "templates", "objects"});
    UiLayout layout;
    layout.scaler = ReadScaler(root["scaler"]);
    const ContentValue objects = root["objects"];
    layout.root = ReadRoot(objects, ReadTemplates(root));
    // The screen's controller sits on it, and everything of the screen below.
    if (layout.root.children.size() != 1)
        objects.Fail("expected the one home object, with everything else inside it");
    Require(objects, layout.root.children.front(), UiLayoutPaths::Home());
    return layout;
}

UiLayout ReadSkinsLayout(const ContentValue& root) {
    root.AllowOnly({"scaler", "templates", "objects", "prefabs"});
    UiLayout layout;
    layout.scaler = ReadScaler(root["scaler"]);
    const Templates templates = ReadTemplates(root);
    const ContentValue objects = root["objects"];
    layout.root = ReadRoot(objects, templates);
    if (layout.root.children.size() != 1)
        objects.Fail("expected the one skin screen object, with everything else inside it");
    Require(objects, layout.root.children.front(), UiLayoutPaths::Skins());
    // The cell is a prefab and no object of the screen, so its parts are checked here and not in
    // UiLayoutPaths::Skins.
    layout.prefabs = ReadPrefabs(root["prefabs"], templates,
                                 {{UiLayoutPaths::SkinSlotPrefab, UiLayoutPaths::SkinSlotParts()}});
    return layout;
}

UiLayouts LoadUiLayouts(const std::string& contentDir) {
    const std::string gameOver = Path(contentDir, "gameover.json");
    // The layouts go into UiLayouts by position and all have the same type, so two swapped lines
    // would still compile. They are read from top to bottom, and the first ContentError leaves the
    // rest unread.
    return {
        LoadFile(Path(contentDir, "hud.json"), ReadHudLayout),
        LoadFile(gameOver, [](const ContentValue& root) { return ReadGameOverLayout(root, "normal"); }),
        LoadFile(gameOver, [](const ContentValue& root) { return ReadGameOverLayout(root, "getReward"); }),
        LoadFile(Path(contentDir, "home.json"), ReadHomeLayout),
        LoadFile(Path(contentDir, "settings.json"), ReadSettingsLayout),
        LoadFile(Path(contentDir, "skins.json"), ReadSkinsLayout),
        LoadFile(Path(contentDir, "pause.json"), ReadPauseLayout),
        LoadFile(Path(contentDir, "display.json"), ReadDisplayLayout)};
}

// Has to name the same files and readers as LoadUiLayouts, or a layout could pass here and still
// stop the start-up.
std::vector<std::string> CheckUiLayouts(const std::string& contentDir) {
    std::vector<std::string> problems;
    // Each read has its own try, so a bad file does not hide the next. A reader stops at its first
    // problem, hence one line per layout at most; exceptions other than ContentError pass through.
    const auto check = [&](const std::string& path, const auto& read) {
        try {
            LoadFile(path, read);
        } catch (const ContentError& error) {
            problems.push_back(error.what());
        }
    };
    check(Path(contentDir, "hud.json"), ReadHudLayout);
    // One file read twice, so a mistake in a shared template can show up as two lines.
    for (const char* set : {"normal", "getReward"})
        check(Path(contentDir, "gameover.json"),
              [set](const ContentValue& root) { return ReadGameOverLayout(root, set); });
    check(Path(contentDir, "home.json"), ReadHomeLayout);
    check(Path(contentDir, "settings.json"), ReadSettingsLayout);
    check(Path(contentDir, "skins.json"), ReadSkinsLayout);
    check(Path(contentDir, "pause.json"), ReadPauseLayout);
    check(Path(contentDir, "display.json"), ReadDisplayLayout);
    return problems;
}
