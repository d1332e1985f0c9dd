/*
 * Checks that values set while the disk is full are kept and written later. Each test mounts a
 * small tmpfs, opens the store on it, uses Fill and Free to take and return the space, then opens
 * the store again to read what reached the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

// A disk of its own, small enough to fill: a tmpfs, which needs root; skipped otherwise.
class PrefsFullDiskTest : public ::testing::Test {
protected:
    fs::path disk;
    std::string store;

    void SetUp() override {
        // The process id keeps two runs at once off the same folder.
        disk = fs::temp_directory_path() / ("throngs-full-disk-" + std::to_string(::getpid()));
        fs::create_directories(disk);
        // store is still unset here, which tells TearDown that nothing was mounted.
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=600k") != 0) {
            fs::remove(disk);
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        }
        store = (disk / "throngs.db").string();
    }
    void TearDown() override {
        Prefs::Close();
        if (!store.empty()) {
            // Detaches even if a file on it is still open; the folder can be removed only once
            // nothing is mounted there.
            umount2(disk.c_str(), MNT_DETACH);
            fs::remove_all(disk);
        }
    }

    // Takes every free byte of the disk, until Free().
    void Fill() const {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Loops until the stream reports a failed write, which is the only way out.
        while (filler.write(block.data(), block.size()))
            ;
    }
    void Free() const { fs::remove(disk / "filler"); }
};

TEST_F(PrefsFullDiskTest, AStoreOnADiskFullAtStartIsLoadedAndWrittenOnceSpaceReturns) {
    Prefs::Open(store);
    Prefs::SetInt("PLAYER_PREFS_XP", 431);
    Prefs::SetInt("Rank", 6);
    // The file must exist with its rows before the disk fills, or there would be nothing to load.
    Prefs::Close();

    Fill();
    EXPECT_FALSE(Prefs::Open(store));
    EXPECT_FALSE(Prefs::Saving());
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 431); // the progress is shown
    EXPECT_EQ(Prefs::GetInt("Rank"), 6);
    Prefs::SetInt("PLAYER_PREFS_XP", 451); // and what the session earns is kept
    Prefs::SetString("PLAYER_PREFS_PLAYER_NAME", "Ada");
    Prefs::DeleteKey("Rank");
    Prefs::Save();
    EXPECT_FALSE(Prefs::Saving());

    Free();
    Prefs::Save(); // a save point: written now
    EXPECT_TRUE(Prefs::Saving());
    Prefs::SetInt("Later", 1);
    Prefs::Close();

    Prefs::Open(store);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 451);
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), "Ada");
    EXPECT_FALSE(Prefs::HasKey("Rank"));
    EXPECT_EQ(Prefs::GetInt("Later"), 1);
}

TEST_F(PrefsFullDiskTest, ADiskFullForAMomentLosesNothingSetMeanwhileOrLater) {
    Prefs::Open(store);
    Prefs::SetInt("Before", 1);
    Fill();
    for (int i = 0; i < 17; ++i)
        Prefs::SetInt("Full" + std::to_string(i), i);
    // No Save follows, so the values set on the full disk must go out with the later sets or at
    // Close.
    Free();
    for (int i = 0; i < 17; ++i)
        Prefs::SetInt("After" + std::to_string(i), i);
    Prefs::Close();

    Prefs::Open(store);
    EXPECT_EQ(Prefs::GetInt("Before"), 1);
    for (int i = 0; i < 17; ++i) {
        // -1 and not the usual default 0, which would pass for a lost Full0.
        EXPECT_EQ(Prefs::GetInt("Full" + std::to_string(i), -1), i);
        EXPECT_EQ(Prefs::GetInt("After" + std::to_string(i), -1), i);
    }
}

TEST_F(PrefsFullDiskTest, WhatIsSetWhileTheDiskStaysFullIsWrittenAtCloseOnceItIsFreed) {
    Prefs::Open(store);
    Prefs::Close();
    Fill();
    Prefs::Open(store);
    Prefs::SetInt("PLAYER_PREFS_XP", 20);
    Free();
    Prefs::Close(); // the exit retries
    Prefs::Open(store);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 20);
}

} // namespace
