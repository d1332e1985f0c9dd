/*
 * Makes the small in-match widgets in code rather than from a layout: the time-left and kill
 * ribbons, the floating text and the offset copy that gives a label its shadow. The ribbons are
 * assembled from shared helpers, from the outside in: a root with its own canvas, a ribbon parked
 * off the left edge, a content face near its right end, then a caption and a big label. The widget
 * component is added last and is given pointers to the parts it will move or rewrite.
 */
#include "game/ui/HudWidgetBuilder.h"

#include <string>

#include "game/presentation/OrientationRect.h"
#include "game/ui/InGameFeedback.h"
#include "game/ui/UIKillNotification.h"
#include "game/ui/UITextThickness.h"
#include "game/ui/UITimerFeedback.h"
#include "platform/graphics/WorldText.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Both ribbons enter at the same height, under the live ranking; the kill ribbon steps
// 235 units down when the time-left one is there.
constexpr float RibbonAnchorY = 0.7f;
// A landscape screen is short: the ranking reaches further down it.
constexpr float LandscapeRibbonAnchorY = 0.45f;
constexpr float RibbonHeight = 190;
constexpr float TipWidth = 22;
// Room kept between the visible part's content and the ribbon's tip.
constexpr float TipMargin = 40;

const Color TimerRibbonColor{1.0f, 0.97f, 0.9f, 0.96f};
const Color TimerTipColor{1.0f, 0.55f, 0.1f, 1};
const Color CaptionGrey{0.3f, 0.3f, 0.38f, 1};
const Color TimeOrange{1.0f, 0.42f, 0.12f, 1};
const Color TimeOrangeShadow{0.55f, 0.2f, 0.05f, 1};
const Color CountDownRed{0.93f, 0.16f, 0.2f, 1};
const Color CountDownShadow{0.35f, 0.02f, 0.05f, 1};
const Color KillRibbonColor{0.12f, 0.12f, 0.18f, 0.94f};
const Color KillTipColor{0.95f, 0.25f, 0.3f, 1};
const Color KillCaptionYellow{1.0f, 0.84f, 0.22f, 1};
const Color NameShadow{0, 0, 0, 0.6f};

// The placement of a rect in one value. It is filled by position throughout, so the field order
// matters: anchors, pivot, position, size.
struct Layout {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 size;
};

// Anchors and pivot are set before position and size, because those two are measured against them.
RectTransform& AddRect(GameObject& object, const Layout& layout) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin(layout.anchorMin);
    rect->SetAnchorMax(layout.anchorMax);
    rect->SetPivot(layout.pivot);
    rect->SetAnchoredPosition(layout.position);
    rect->SetSizeDelta(layout.size);
    return *rect;
}

GameObject& MakeChild(Transform& parent, const std::string& name, const Layout& layout) {
    GameObject* object = GameObject::Create(name, &parent);
    AddRect(*object, layout);
    return *object;
}

// Anchors on opposite corners of the parent with no extra size: the rect takes the parent's size
// and follows it when that changes.
Layout Fill() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// The widget's root: fills the HUD and carries its own canvas.
GameObject& MakeWidgetRoot(Transform& parent, const std::string& name) {
    GameObject& root = MakeChild(parent, name, Fill());
    root.AddComponent<Canvas>();
    return root;
}

Image& AddImage(GameObject& object, const Color& color) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    // Pop-ups are information, not buttons: presses pass through to the joystick.
    image->SetRaycastTarget(false);
    return *image;
}

Text& AddText(GameObject& object, int fontSize, const Color& color, Text::Alignment alignment) {
    auto* text = object.AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    return *text;
}

// A ribbon anchored on the left edge, hidden at x = −width: sliding in shows its right part.
RectTransform& MakeRibbon(Transform& parent, float width, const Color& color, const Color& tipColor) {
    // The pivot is on the ribbon's left side, so x = −width puts its right side exactly on the
    // screen's left edge. With a width of 1145 it spans −1145 to 0 and nothing shows until it is
    // moved right.
    GameObject& ribbon =
        MakeChild(parent, "PopUp",
                  {{0, RibbonAnchorY}, {0, RibbonAnchorY}, {0, 0.5f}, {-width, 0}, {width, RibbonHeight}});
    AddImage(ribbon, color);
    // The two shapes share pivot and size and differ only in anchor height: 0.7 of the parent in
    // portrait, 0.45 in landscape.
    auto* shapes = ribbon.AddComponent<OrientationRect>();
    const Vector2 size{width, RibbonHeight};
    shapes->portrait = {{0, RibbonAnchorY}, {0, RibbonAnchorY}, {0, 0.5f}, size, std::nullopt};
    shapes->landscape = {
        {0, LandscapeRibbonAnchorY}, {0, LandscapeRibbonAnchorY}, {0, 0.5f}, size, std::nullopt};
    // Anchored along the ribbon's right side at full height, with the pivot on that side too, so
    // the tip covers the last 22 units inside the ribbon.
    GameObject& tip =
        MakeChild(ribbon.transform(), "Tip", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {TipWidth, 0}});
    AddImage(tip, tipColor);
    return ribbon.RequireComponent<RectTransform>();
}

// The content area in the part of the ribbon that shows once it is in.
GameObject& MakeFace(RectTransform& ribbon, const std::string& name, float width) {
    // Measured from the ribbon's right side, as that part shows first. A face 520 wide in the 1145
    // ribbon spans 585 to 1105, which leaves 18 units between the content and the 22-unit tip.
    return MakeChild(ribbon.transform(), name, {{1, 0}, {1, 1}, {1, 0.5f}, {-TipMargin, 0}, {width, 0}});
}

// A caption across the top of a face, in the current language.
void MakeCaption(Transform& face, const std::string& key, const Color& color) {
    // The box hangs 14 units below the top and is 64 high, so in a face 190 high it covers 112 to
    // 176 from the bottom.
    GameObject& caption = MakeChild(face, "Caption", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {0, 64}});
    AddText(caption, 52, color, Text::Alignment::UpperCenter);
    caption.AddComponent<LocalizedText>()->SetKey(key);
}

// A big label along the bottom of a face, with its shadow behind it.
Text& MakeBottomLabel(Transform& face, const std::string& name, int fontSize, const Color& color,
                      const Color& shadow) {
    // The box starts 10 units up and is 8 taller than the font size: for size 104 it covers 10 to
    // 122. That overlaps the caption's box by 10 units, but this text is aligned to the bottom and
    // the caption to the top.
    GameObject& object = MakeChild(face, name, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, fontSize + 8.0f}});
    Text& text = AddText(object, fontSize, color, Text::Alignment::LowerCenter);
    // Attached last, because the shadow copies the label's rect, font size and alignment as they
    // are at that moment.
    HudWidgetBuilder::AttachTextThickness(text, {4, -6}, shadow);
    return text;
}
} // namespace

namespace HudWidgetBuilder {

// Builds the time-left ribbon with two faces in the same place: a caption over the time, and a
// single large number for the countdown. Only one is meant to show at a time, and the widget gets
// both to switch between.
UITimerFeedback& BuildTimerFeedback(Transform& parent) {
    const Engine::BuildScope scope(Engine::Current());
    GameObject& root = MakeWidgetRoot(parent, "TimerFeedback");
    RectTransform& ribbon = MakeRibbon(root.transform(), 1145, TimerRibbonColor, TimerTipColor);

    GameObject& classic = MakeFace(ribbon, "Classic", 520);
    MakeCaption(classic.transform(), "_TIME_LEFT", CaptionGrey);
    Text& classicTime = MakeBottomLabel(classic.transform(), "Time", 104, TimeOrange, TimeOrangeShadow);

    GameObject& lastTen = MakeFace(ribbon, "LastTen", 520);
    // The number fills the whole face and is centred, as this face has no caption to leave room
    // for.
    GameObject& countDownObject = MakeChild(lastTen.transform(), "Time", Fill());
    Text& countDown = AddText(countDownObject, 140, CountDownRed, Text::Alignment::MiddleCenter);
    AttachTextThickness(countDown, {5, -7}, CountDownShadow);
    // Starts switched off so that it doesn't cover the classic face.
    lastTen.SetActive(false);

    auto* widget = root.AddComponent<UITimerFeedback>();
    // Filled by position, so these entries must keep the order of the struct's fields.
    widget->references = {&ribbon, &classic, &classicTime, &lastTen, &countDown, root.GetComponent<Canvas>()};
    return *widget;
}

// Builds the kill ribbon from the same helpers, with one face and a width of 900. The pointer to
// the time-left widget is stored in its references and not used here. The 580-wide face spans 280
// to 860 of the ribbon.
UIKillNotification& BuildKillNotification(Transform& parent, UITimerFeedback* timerFeedback) {
    const Engine::BuildScope scope(Engine::Current());
    GameObject& root = MakeWidgetRoot(parent, "KillNotification");
    RectTransform& ribbon = MakeRibbon(root.transform(), 900, KillRibbonColor, KillTipColor);

    GameObject& face = MakeFace(ribbon, "Content", 580);
    MakeCaption(face.transform(), "_KILL_NOTICE", KillCaptionYellow);
    Text& killed = MakeBottomLabel(face.transform(), "Killed", 72, Color::white(), NameShadow);

    auto* widget = root.AddComponent<UIKillNotification>();
    widget->references = {&ribbon, &killed, root.GetComponent<Canvas>(), timerFeedback};
    return *widget;
}

// Each run builds a fresh object in the world, not under a canvas, with the text on a child. The
// root is made inactive before its component is added and is returned that way, so whoever takes
// one has to activate it.
Prefab FloatingTextPrefab() {
    return {"FloatingText", [] {
                GameObject* root = GameObject::Create("FloatingText");
                root->SetActive(false);
                GameObject* label = GameObject::Create("Text", &root->transform());
                auto* feedback = root->AddComponent<InGameFeedback>();
                feedback->references.Text = label->AddComponent<WorldText>();
                return root;
            }};
}

// Puts a second text behind a label, moved by the offset, and returns the component that links the
// two. The copy is a sibling and not a child, since a child would be drawn after the label and so
// over it. It shares the label's parent, and its name is the label's with a suffix: "Time" gives
// "TimeThickness".
UITextThickness& AttachTextThickness(Text& label, const Vector2& offset, const Color& color) {
    Transform& labelTransform = label.transform();
    GameObject* copy = GameObject::Create(label.gameObject().name() + "Thickness", labelTransform.parent());
    // Just before the label among its siblings: drawn first, so behind it.
    copy->transform().SetSiblingIndex(labelTransform.GetSiblingIndex());
    const RectTransform& labelRect = label.RequireComponent<RectTransform>();
    // Same anchors, pivot and size, so only the offset separates the two. A label at (0, 10) with
    // offset (4, −6) gets its shadow at (4, 4), to the right and lower.
    AddRect(*copy, {labelRect.anchorMin(), labelRect.anchorMax(), labelRect.pivot(),
                    labelRect.anchoredPosition() + offset, labelRect.sizeDelta()});
    // Size and alignment are taken once, here; the label's string isn't copied.
    AddText(*copy, label.fontSize(), color, label.alignment());
    auto* thickness = copy->AddComponent<UITextThickness>();
    // The component's link back to the label it belongs to; without it the copy would have no tie
    // to that text.
    thickness->target = &label;
    return *thickness;
}

} // namespace HudWidgetBuilder
