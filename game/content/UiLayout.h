#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

// A screen as the layout files under content/ui describe it: a tree of interface objects
// with their rectangles (reference canvas 1242×2208, y upward), pictures and labels.
// Templates and repeated rows are already expanded: each node is one object to build.
struct UiLayout {
    struct Image {
        Color color{1, 1, 1, 1};
        // One of the pictures the game draws itself (UiSprites); empty: a plain colour.
        std::string sprite;
        // Takes the presses that land on it (a pop-up's backdrop, a text field) even
        // when it is no button; other images let them through to the joystick.
        bool catchesPresses = false;
    };
    struct Label {
        // A translation key, shown in the current language; else the literal text.
        std::string key;
        std::string text;
        int fontSize = 40;
        Color color{1, 1, 1, 1};
        ::Text::Alignment alignment = ::Text::Alignment::MiddleCenter;
        // On one line, shrunk or cut to the rectangle (names), rather than wrapped.
        bool fit = false;
        // A copy behind the label, shifted and tinted, that keeps its text.
        std::optional<Vector2> shadowOffset;
        Color shadowColor{0, 0, 0, 0.6f};
    };
    // The rectangle's fields a node changes while the screen is wider than tall; the rest
    // keep the node's own.
    struct Landscape {
        std::optional<Vector2> anchorMin;
        std::optional<Vector2> anchorMax;
        std::optional<Vector2> pivot;
        std::optional<Vector2> position;
        std::optional<Vector2> size;
    };
    struct Node {
        std::string name;
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 position{0, 0};
        Vector2 size{100, 100};
        float rotation = 0; // degrees, about the pivot
        bool active = true;
        bool canvas = false; // a canvas of its own, to switch the subtree off and on
        // A button calling that screen callback (UiLayoutPaths::IsCallback); empty: none.
        std::string button;
        // The ButtonStyle it takes: the fill of its picture and the colour of its texts.
        std::string style;
        std::optional<float> alpha; // a canvas group fading the subtree
        std::optional<Landscape> landscape;
        // The bottom edge stays above the publisher's banner.
        bool clearOfBanner = false;
        std::optional<float> spin; // degrees per second, about the screen's normal
        // Authored for one phone system (1 or 2, as the platform filter counts them).
        std::optional<int> platform;
        std::optional<Image> image;
        std::optional<Label> label;
        std::vector<Node> children;

        // The descendant at "A/B/C", or null.
        const Node* Find(const std::string& path) const;
    };

    // How the canvas follows screens of another shape (the canvas scaler's settings).
    struct Scaler {
        ::CanvasScaler::ScreenMatchMode mode = ::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        // With MatchWidthOrHeight: 0 the width, 1 the height.
        float matchWidthOrHeight = 1;
        std::optional<Vector2> landscapeReference;
    };

    Node root;
    Scaler scaler;
    // Object trees the screen makes copies of while it runs, by name.
    std::map<std::string, Node> prefabs;
};
