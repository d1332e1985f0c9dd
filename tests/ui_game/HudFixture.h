#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

// An engine on the reference phone screen with the HUD canvas and its in-match root, as
// the scene gives them to the widgets; frames at the game's 30 per second.
class HudFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 30;

    HudFixture() {
        Screen::SetResolution(1242, 2208);
        GameObject* canvasObject = GameObject::Create("HudCanvas");
        canvasObject->AddComponent<RectTransform>();
        hudCanvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
        GameObject* game = GameObject::Create("Game", &canvasObject->transform());
        RectTransform* rect = game->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        hudRoot = &game->transform();
    }
    ~HudFixture() override { Screen::SetResolution(1242, 2208); }

    // Whole frames covering `seconds` of game time.
    void Advance(float seconds) {
        for (int frames = static_cast<int>(std::lround(seconds / FrameTime)); frames > 0; --frames)
            engine.Frame(FrameTime);
    }

    Engine engine;
    Canvas* hudCanvas = nullptr;
    Transform* hudRoot = nullptr;
};
