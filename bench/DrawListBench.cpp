/*
 * Times how long one DrawList takes to gather and order what the camera sees in a scene that
 * stands still. The scene is built once and one Engine::Frame runs before timing starts. Each
 * timed pass then repeats Collect and SortTransparent on the same list, with no frame run in
 * between.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/anim/MeshAnimator.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace {
// The window's list of a full crowd seen from the zoomed-out camera: 1 500 animated bodies
// on a plaza ringed by 200 buildings, each body culled and given its level of detail.
void BM_DrawListCollectCrowd(benchmark::State& state) {
    Engine engine;
    const auto bodies = std::make_shared<Material>(Color{1, 1, 1});
    const auto walls = std::make_shared<Material>(Color{0.8f, 0.8f, 0.8f}, false, Shading::Building);
    for (int i = 0; i < 1500; ++i) {
        GameObject* unit = GameObject::Create("unit");
        // Forty units to a row, 1.5 apart: unit 0 stands at (-30, -27), and unit 1499, column 19
        // of row 37, at (-1.5, 28.5).
        unit->transform().SetPosition(
            {static_cast<float>(i % 40 - 20) * 1.5f, static_cast<float>(i / 40 - 18) * 1.5f, 0});
        GameObject* body = GameObject::Create("body", &unit->transform());
        body->transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
        body->AddComponent<MeshRenderer>(MeshKind::UnitBody, bodies)->shadow = ShadowShape::Blob;
        body->AddComponent<MeshAnimator>();
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* building = GameObject::Create("building");
        building->transform().SetPosition(
            {static_cast<float>(i % 20 - 10) * 13, static_cast<float>(i / 20 - 5) * 13, -5});
        building->transform().SetLocalScale({8, 7, 10});
        building->AddComponent<MeshRenderer>(MeshKind::Box, walls)->shadow = ShadowShape::Projected;
    }
    GameObject* camera = GameObject::Create("camera");
    camera->SetTag(Tag::MainCamera);
    camera->transform().SetPosition({0, -30, -36});
    camera->transform().SetRotation(Quaternion::Euler(-40, 0, 0));
    camera->AddComponent<Camera>()->fieldOfView = 80;
    engine.Frame(1.0f / 30.0f); // Start hooks
    DrawList list;
    list.leaveOutUnseen = true;
    for (auto _ : state) {
        list.Collect(engine);
        list.SortTransparent();
        // Marks the result as used, so the compiler can't drop the work that made it.
        benchmark::DoNotOptimize(list.opaque.data());
    }
    // 1500 bodies plus 200 buildings, counted whether culled or not; keep the sum in step with
    // both loop limits.
    state.SetItemsProcessed(state.iterations() * 1700);
}
BENCHMARK(BM_DrawListCollectCrowd)->Unit(benchmark::kMicrosecond);
} // namespace
