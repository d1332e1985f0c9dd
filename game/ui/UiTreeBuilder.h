#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include "game/content/UiLayout.h"
#include "platform/scene/GameObject.h"

class Button;
class Transform;

// Creates the interface objects a layout describes, with their platform/ui components,
// and finds them again by path for wiring.
namespace UiTreeBuilder {
// Hands each button to the caller with the callback name its layout gives.
using WireButton = std::function<void(Button& button, const std::string& callback)>;

// A screen's canvas at the root of the scene: drawn in sorting order, scaled as the layout says.
GameObject& BuildCanvas(const std::string& name, int sortingOrder, const UiLayout::Scaler& scaler);
// Builds the children of `root` under `parent`, in order.
void Build(const UiLayout::Node& root, Transform& parent, const WireButton& wire);
// Builds one object tree, at the root of the scene (a prefab's copy).
GameObject& BuildObject(const UiLayout::Node& node, const WireButton& wire);
// The object at "A/B/C" below `from`. The loader has checked that the layout holds it;
// a missing one is a programming error and throws std::logic_error.
GameObject& Find(const Transform& from, const std::string& path);
template <class T> T& Get(const Transform& from, const std::string& path);
} // namespace UiTreeBuilder

template <class T> T& UiTreeBuilder::Get(const Transform& from, const std::string& path) {
    T* component = Find(from, path).GetComponent<T>();
    if (!component)
        throw std::logic_error("interface object \"" + path + "\" lacks a component the game wires");
    return *component;
}
