/*
 * Runs the icon capture with a fake renderer, so no picture needs real drawing. ProcessAllIcons
 * starts the capture and engine frames carry it on: each activated skin is put into the container,
 * rendered and written as a PNG named after its id. The finished callback stores the outcome in
 * result. The renderer is registered globally, so the fixture sets it before each test and removes
 * it afterwards.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <stb_image.h>

#include "game/devtools/SaveToPng.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace {
// Draws nothing: it notes what the container shows at each picture and paints the image
// one flat grey per picture.
class FakeRenderer final : public OffscreenRenderer {
public:
    // Keeps a reference, so the container has to outlive the pictures taken of it.
    explicit FakeRenderer(const Transform& container) : _container(container) {}

    bool Render(RenderTexture& target) override {
        std::vector<std::string> shown;
        for (const Transform* child : _container.children())
            shown.push_back(child->gameObject().name());
        seen.push_back(shown);
        const MeshRenderer* body = _container.gameObject().GetComponentInChildren<MeshRenderer>();
        // A default colour stands in when the container has no mesh renderer, which keeps colours
        // in step with seen.
        colours.push_back(body ? body->DrawColor() : Color{});
        // This picture is already in seen, so the first is filled with 10 and the second with 20.
        // The value goes into every byte, and it fits in one for up to 25 pictures.
        std::fill(target.pixels().begin(), target.pixels().end(),
                  static_cast<std::uint8_t>(10 * seen.size()));
        return true;
    }

    std::vector<std::vector<std::string>> seen;
    std::vector<Color> colours;

private:
    const Transform& _container;
};

Prefab Figure(const std::string& name) {
    // The name is captured by value because the prefab calls this function after Figure has
    // returned.
    return {name, [name] {
                GameObject* root = GameObject::Create(name);
                root->SetActive(false); // as skin models are built
                root->AddComponent<MeshRenderer>(MeshKind::Box, std::make_shared<Material>());
                return root;
            }};
}

// IsBaseMesh keeps its default here, and the capture shows such a skin as the shared body in
// MeshColor.
Skin BaseSkin(const std::string& id, const Color& body) {
    Skin skin;
    skin.Activated = true;
    skin.Id = id;
    skin.MeshColor = body;
    return skin;
}

Skin ModelSkin(const std::string& id) {
    Skin skin = BaseSkin(id, Color{});
    skin.IsBaseMesh = false;
    // The id is part of the object's name, so the list of seen children tells which skin was
    // shown.
    skin.Model = Figure("Model " + id);
    return skin;
}

class SaveToPngTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests run side by side do not delete each other's
        // files.
        folder =
            std::filesystem::temp_directory_path() /
            ("throngs-icons-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        capture->SkinContainer = container;
        // The capture gets a pointer to the catalogue, so a test can fill in the skins after
        // SetUp, before it calls ProcessAllIcons.
        capture->SkinParameter = &catalogue;
        capture->BaseBody = Figure("Body");
        capture->folder = folder.string();
        capture->finished = [this](bool written) { result = written; };
        OffscreenRenderer::Set(&renderer);
    }
    void TearDown() override {
        // The renderer is a member of the fixture, so the global pointer must be cleared before
        // the fixture goes.
        OffscreenRenderer::Set(nullptr);
        std::filesystem::remove_all(folder);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 30);
    }

    // The order of these members matters: the engine comes before the objects made in it, and the
    // container before the renderer that refers to it.
    Engine engine;
    GameObject* container = GameObject::Create("SkinContainer");
    SaveToPng* capture = GameObject::Create("Capture")->AddComponent<SaveToPng>();
    FakeRenderer renderer{container->transform()};
    SkinParameter catalogue;
    std::filesystem::path folder;
    // Empty until the callback runs, which tells a capture still under way from one that failed.
    std::optional<bool> result;
};

TEST_F(SaveToPngTest, AnEmptyCatalogueEndsAtOnceWithoutAFile) {
    capture->ProcessAllIcons();
    // Checked before any frame has run, so the callback must come from within ProcessAllIcons.
    EXPECT_EQ(result, true);
    RunFrames(3);
    EXPECT_TRUE(renderer.seen.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(SaveToPngTest, EachActivatedSkinIsPicturedAloneAndWrittenUnderItsId) {
    Skin hidden = ModelSkin("HIDDEN");
    hidden.Activated = false;
    const Color blue{0.2f, 0.4f, 0.9f, 1};
    // The inactive skin stands between the others, so skipping it must not end the capture.
    catalogue.Skins = {BaseSkin("DEFAULT_1", blue), hidden, ModelSkin("CAT")};
    capture->ProcessAllIcons();
    RunFrames(10);
    ASSERT_EQ(result, true);
    EXPECT_EQ(renderer.seen, (std::vector<std::vector<std::string>>{{"Body"}, {"Model CAT"}}))
        << "the skin shown before is gone";
    EXPECT_EQ(renderer.colours.front(), blue) << "a base-body skin wears its colour";
    EXPECT_EQ(container->transform().children().size(), 0u) << "the last one is cleared away";
    // The greys also prove the pairing of picture and file: CAT is the second picture taken, as
    // the hidden skin used none, and so its file holds 20.
    for (const auto& [id, grey] : {std::pair{"DEFAULT_1", 10}, std::pair{"CAT", 20}}) {
        int width = 0, height = 0, channels = 0;
        const std::string path = (folder / (std::string(id) + ".png")).string();
        unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr) << path;
        EXPECT_EQ(width, SaveToPng::IconSize);
        EXPECT_EQ(height, SaveToPng::IconSize);
        EXPECT_EQ(pixels[0], grey) << path;
        stbi_image_free(pixels);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "HIDDEN.png"));
}

TEST_F(SaveToPngTest, AFileThatCannotBeWrittenStopsTheCapture) {
    catalogue.Skins = {ModelSkin("A"), ModelSkin("B")};
    // This folder does not exist and the capture does not create it. A is rendered, writing it
    // fails, and B is never rendered.
    capture->folder = (folder / "missing").string();
    capture->ProcessAllIcons();
    RunFrames(10);
    EXPECT_EQ(result, false);
    EXPECT_EQ(renderer.seen.size(), 1u) << "nothing after the failure";
}

TEST_F(SaveToPngTest, NothingToRenderWithIsAFailureToo) {
    // Undoes the registration made in SetUp; the capture must then report false and not leave the
    // callback waiting.
    OffscreenRenderer::Set(nullptr);
    catalogue.Skins = {ModelSkin("A")};
    capture->ProcessAllIcons();
    RunFrames(5);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}
} // namespace
