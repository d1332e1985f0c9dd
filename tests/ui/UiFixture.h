#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

// An engine and a phone-sized screen, with helpers that build interface objects.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { Screen::SetResolution(1242, 2208); }
    ~UiFixture() override { Screen::SetResolution(1242, 2208); }

    // A root canvas scaled for the 1242×2208 reference, matching the width.
    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<CanvasScaler>();
        return canvas;
    }

    // A child rectangle of a fixed size, anchored and pivoted at the parent's centre.
    RectTransform* MakeRect(Component& parent, Vector2 position, Vector2 size,
                            const std::string& name = "Rect") {
        GameObject* object = GameObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    // A centred 1242×2208 screen maps canvas (x, y) to pixel (621 + x, 1104 + y).
    static Vector2 Pixel(float canvasX, float canvasY) { return {621 + canvasX, 1104 + canvasY}; }

    Engine engine;
};
