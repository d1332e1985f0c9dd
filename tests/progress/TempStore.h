#pragma once
#include "platform/prefs/Prefs.h"
#include "tests/core/TempFolder.h"
#include <gtest/gtest.h>
#include <string>

// A preferences store in a fresh temporary directory, open for the life of the object.
class TempStore {
public:
    TempStore() { Reopen(); }
    ~TempStore() { Prefs::Close(); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    // Closes the store and opens the same file again, as a new launch does.
    void Reopen() const {
        Prefs::Close();
        EXPECT_TRUE(Prefs::Open(path()));
    }
    std::string path() const { return (_dir / "throngs.db").string(); }

private:
    TempFolder _dir{"throngs-store"};
};
