#pragma once
#include <string>

// The bot name lists, each one text of names separated by commas.
struct NameLists {
    std::string latin;
    std::string chinese;
};

// Reads names/latin.txt and names/cjk.txt; a missing file is a ContentError naming it.
NameLists LoadNameLists(const std::string& contentDir);
