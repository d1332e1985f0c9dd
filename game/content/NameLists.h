#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The bot name lists, each one text of names separated by commas.
struct NameLists {
    // The most characters (code points) of a name, as many as the home screen's name
    // field takes; a longer one is cut when read and when set.
    static constexpr size_t NameCharacterLimit = 16;

    std::string latin;
    std::string chinese;
};

// Reads names/latin.txt and names/cjk.txt and checks them: every name written out and
// no longer than a player's name may be, and enough of them for the bots of a full
// match. The first problem is a ContentError naming the file.
NameLists LoadNameLists(const std::string& contentDir);

// Reads both lists as LoadNameLists does: one line per list that cannot be used.
std::vector<std::string> CheckNameLists(const std::string& contentDir);
