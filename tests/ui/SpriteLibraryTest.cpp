/*
 * Checks how SpriteLibrary loads pictures from disk, keeps them, and registers pictures made in
 * code or given as PNG bytes. Each test gets a temporary folder for its files and a console sink
 * that collects log lines, so it can check both the sprite returned and how often a problem was
 * reported. The library's contents are shared by the whole process, so the fixture clears them
 * after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "platform/core/Console.h"
#include "platform/ui/SpriteLibrary.h"

namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    SpriteLibraryTest() {
        std::filesystem::create_directories(folder);
        Console::SetSink([this](Console::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink writes to this object's lines, so it is replaced before they are destroyed.
    ~SpriteLibraryTest() override {
        Console::SetSink({});
        SpriteLibrary::Clear();
        std::filesystem::remove_all(folder);
    }

    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("throngs-sprites-" + std::to_string(::getpid()));
    std::vector<std::string> lines;
};

TEST_F(SpriteLibraryTest, LoadsPngPixelsOnce) {
    const std::string path = (folder / "icon.png").string();
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 128}; // 2 × 1: red, half-transparent green
    // The last argument is the row stride: 2 pixels of 4 bytes make 8.
    ASSERT_NE(stbi_write_png(path.c_str(), 2, 1, 4, pixels, 8), 0);

    const auto sprite = SpriteLibrary::Load(path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->width(), 2);
    EXPECT_EQ(sprite->height(), 1);
    EXPECT_EQ(sprite->pixels(), std::vector<std::uint8_t>(pixels, pixels + 8));
    // Comparing the pointers shows that the second load returns the same sprite, not an equal
    // copy.
    EXPECT_EQ(SpriteLibrary::Load(path), sprite);
}

TEST_F(SpriteLibraryTest, MissingOrBrokenFilesGiveAPlaceholderAndOneLine) {
    const std::string broken = (folder / "broken.png").string();
    std::FILE* file = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", file);
    std::fclose(file);
    for (const std::string& path : {(folder / "missing.png").string(), broken}) {
        SCOPED_TRACE(path);
        lines.clear();
        const auto sprite = SpriteLibrary::Load(path);
        // The repeated load must stay silent, so the single line expected below covers both calls.
        SpriteLibrary::Load(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isPlaceholder());
        EXPECT_GT(sprite->width(), 0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos);
    }
}

TEST_F(SpriteLibraryTest, PicturesMadeInCodeAreFoundByName) {
    EXPECT_EQ(SpriteLibrary::Find("medal/Gold/2"), nullptr);
    const auto medal = SpriteLibrary::Add("medal/Gold/2", 1, 1, {255, 215, 0, 255});
    EXPECT_EQ(SpriteLibrary::Find("medal/Gold/2"), medal);
    // Adding under a name already in use replaces the entry with a sprite that has a new id, while
    // the old one lives on through the pointer held here.
    const auto redrawn = SpriteLibrary::Add("medal/Gold/2", 1, 1, {255, 200, 0, 255});
    EXPECT_EQ(SpriteLibrary::Find("medal/Gold/2"), redrawn);
    EXPECT_NE(redrawn->id(), medal->id());
    // A 2 × 2 picture needs 16 bytes at 4 per pixel, so 4 bytes are refused.
    EXPECT_THROW(SpriteLibrary::Add("bad", 2, 2, {0, 0, 0, 0}), std::invalid_argument);
}

// A downloaded bundle is installed again at every scene load: a bad or oversized picture
// is refused each time, and said once.
TEST_F(SpriteLibraryTest, ABadPictureOfABundleIsRefusedEveryTimeAndSaidOnce) {
    for (int load = 0; load < 3; ++load)
        EXPECT_EQ(SpriteLibrary::AddPng("MapIcon_Harbour", "not a picture"), nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
