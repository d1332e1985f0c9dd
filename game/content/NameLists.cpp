#include "game/content/NameLists.h"

#include <fstream>
#include <sstream>

#include "platform/content/ContentError.h"

namespace {
std::string ReadText(const std::string& contentDir, const std::string& file) {
    std::ifstream in(contentDir + "/" + file, std::ios::binary);
    if (!in)
        throw ContentError(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    std::string names = text.str();
    // An editor's final newline is not part of the last name.
    while (!names.empty() && (names.back() == '\n' || names.back() == '\r'))
        names.pop_back();
    return names;
}
} // namespace

NameLists LoadNameLists(const std::string& contentDir) {
    return {ReadText(contentDir, "names/latin.txt"), ReadText(contentDir, "names/cjk.txt")};
}
