/*
 * Turns layout nodes into scene objects, parents before children. BuildNode creates the object and
 * its rectangle, adds components for the optional parts the node has, hands a button to the
 * caller's wire function, recurses into the children and only then sets the active state.
 * BuildCanvas makes a root that such trees can hang from, and Find walks a finished tree by names.
 */
#include "game/ui/UiTreeBuilder.h"

#include <stdexcept>

#include "game/content/UiSprites.h"
#include "game/presentation/BannerInset.h"
#include "game/presentation/DisableForPlatform.h"
#include "game/presentation/OrientationRect.h"
#include "game/presentation/Rotate.h"
#include "game/ui/HudWidgetBuilder.h"
#include "platform/core/Quaternion.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
void AddImage(GameObject& object, const UiLayout::Image& style, bool isButton) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(style.color);
    if (!style.sprite.empty()) {
        // Get returns null for a name it doesn't know, hence the check of the sprite before its
        // border is read.
        image->SetSprite(UiSprites::Get(style.sprite));
        if (image->sprite() && image->sprite()->border() > 0)
            image->SetType(Image::Type::Sliced);
    }
    // Only buttons and what asks for it catch presses; the rest lets them through to the joystick.
    image->SetRaycastTarget(isButton || style.catchesPresses);
}

void AddLabel(GameObject& object, const UiLayout::Label& style) {
    auto* text = object.AddComponent<Text>();
    text->SetFontSize(style.fontSize);
    text->SetColor(style.color);
    text->SetAlignment(style.alignment);
    text->SetRaycastTarget(false);
    if (style.fit)
        text->SetOverflow(Text::Overflow::Fit);
    // A key wins over fixed text: when both are given, style.text is not used.
    if (!style.key.empty())
        object.AddComponent<LocalizedText>()->SetKey(style.key);
    else
        text->SetText(style.text);
    if (style.shadowOffset)
        HudWidgetBuilder::AttachTextThickness(*text, *style.shadowOffset, style.shadowColor);
}

// Fills both shapes, so that the landscape one only has to name what differs: a landscape with
// just a size keeps the portrait anchors and pivot. The caller must have checked node.landscape,
// as it is dereferenced here.
void AddLandscapeShape(GameObject& object, const UiLayout::Node& node) {
    const UiLayout::Landscape& landscape = *node.landscape;
    auto* shapes = object.AddComponent<OrientationRect>();
    shapes->portrait = {node.anchorMin, node.anchorMax, node.pivot, node.size, std::nullopt};
    shapes->landscape = {landscape.anchorMin.value_or(node.anchorMin),
                         landscape.anchorMax.value_or(node.anchorMax), landscape.pivot.value_or(node.pivot),
                         landscape.size.value_or(node.size), landscape.position};
    // The two positions are set together or not at all: without a landscape position, portrait's
    // stays empty as well.
    if (landscape.position)
        shapes->portrait.position = node.position;
}

GameObject& BuildNode(const UiLayout::Node& node, Transform* parent, const UiTreeBuilder::WireButton& wire) {
    GameObject* object = GameObject::Create(node.name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(node.anchorMin);
    rect->SetAnchorMax(node.anchorMax);
    rect->SetPivot(node.pivot);
    rect->SetAnchoredPosition(node.position);
    rect->SetSizeDelta(node.size);
    if (node.rotation != 0)
        object->transform().SetLocalRotation(Quaternion::Euler(0, 0, node.rotation));
    if (node.canvas)
        object->AddComponent<Canvas>();
    // Tests presence, not value: an alpha of 0 still adds the group.
    if (node.alpha)
        object->AddComponent<CanvasGroup>()->alpha = *node.alpha;
    if (node.landscape)
        AddLandscapeShape(*object, node);
    if (node.clearOfBanner)
        object->AddComponent<BannerInset>();
    if (node.spin)
        object->AddComponent<Rotate>()->eulerAngles = {0, 0, *node.spin};
    // A plain cast: the layout's number must match a platformEnum value, since nothing checks it
    // here.
    if (node.platform)
        object->AddComponent<DisableForPlatform>()->platform =
            static_cast<DisableForPlatform::platformEnum>(*node.platform);
    const bool isButton = !node.button.empty();
    if (node.image)
        AddImage(*object, *node.image, isButton);
    if (node.label)
        AddLabel(*object, *node.label);
    // Image and label are already on the object when wire runs, but its children are not built
    // yet.
    if (isButton)
        wire(*object->AddComponent<Button>(), node.button);
    for (const UiLayout::Node& child : node.children)
        BuildNode(child, &object->transform(), wire);
    // Last, so that the children were built while their parent was awake.
    object->SetActive(node.active);
    return *object;
}
} // namespace

namespace UiTreeBuilder {
GameObject& BuildCanvas(const std::string& name, int sortingOrder, const UiLayout::Scaler& layout) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->screenMatchMode = layout.mode;
    scaler->matchWidthOrHeight = layout.matchWidthOrHeight;
    scaler->landscapeReferenceResolution = layout.landscapeReference;
    return *root;
}

// Only the root's children are used; its own name, rectangle and parts are ignored.
void Build(const UiLayout::Node& root, Transform& parent, const WireButton& wire) {
    for (const UiLayout::Node& node : root.children)
        BuildNode(node, &parent, wire);
}

GameObject& BuildObject(const UiLayout::Node& node, const WireButton& wire) {
    return BuildNode(node, nullptr, wire);
}

// Takes one name per call: for "A/B/C" it looks for a child "A", then searches that one for "B/C".
// The first child of the name is final, so a later sibling with the same name is not tried, and
// the exception names just the part of the path still left.
GameObject& Find(const Transform& from, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const Transform* child : from.children()) {
        if (child->gameObject().name() != head)
            continue;
        return slash == std::string::npos ? child->gameObject() : Find(*child, path.substr(slash + 1));
    }
    throw std::logic_error("no interface object \"" + path + "\"");
}
} // namespace UiTreeBuilder
