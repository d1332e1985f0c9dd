#pragma once
#include "platform/prefs/Prefs.h"
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A preferences store in a fresh temporary directory, open for the life of the object.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "throngs-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "cannot make a temporary directory";
        _dir = pattern;
        Reopen();
    }
    ~TempStore() {
        Prefs::Close();
        std::filesystem::remove_all(_dir);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    // Closes the store and opens the same file again, as a new launch does.
    void Reopen() const {
        Prefs::Close();
        EXPECT_TRUE(Prefs::Open(path()));
    }
    std::string path() const { return (_dir / "throngs.db").string(); }

private:
    std::filesystem::path _dir;
};
