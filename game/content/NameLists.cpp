/*
 * Reads the two comma-separated lists of bot names and refuses a list with a blank or overlong
 * name or with too few of them. Loading and checking share one reader that throws at the first
 * problem: LoadNameLists lets the error through, while CheckNameLists turns it into a line and
 * goes on to the other file.
 */
#include "game/content/NameLists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/ui/Utf8.h"

namespace {
constexpr const char* kLatin = "names/latin.txt";
constexpr const char* kChinese = "names/cjk.txt";
// A full match has ten teams: nine bots, each with a name of its own.
constexpr std::size_t kMinNames = 9;

// The index counts from 0, the message from 1. all_of holds for an empty string too, so "" and "
// " are both refused here.
void CheckName(const std::string& label, const std::string& name, std::size_t index) {
    const std::string where = label + ": name " + std::to_string(index + 1);
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }))
        throw ContentError(where + " is empty");
    // Counted in code points, not bytes: a Chinese character takes several bytes in UTF-8 but
    // counts as one.
    if (Utf8::CodePointCount(name) > NameLists::NameCharacterLimit)
        throw ContentError(where + " \"" + name + "\" is longer than " +
                           std::to_string(NameLists::NameCharacterLimit) + " characters");
}

std::string ReadNameList(const std::string& contentDir, const char* file) {
    const std::string label = (std::filesystem::path(contentDir) / file).string();
    std::string names = ContentFile::ReadText(label);
    // An editor's final newline is not part of the last name.
    while (!names.empty() && (names.back() == '\n' || names.back() == '\r'))
        names.pop_back();
    std::size_t count = 0;
    // Running while start <= size makes a trailing comma count as an empty last name, which
    // CheckName refuses; an empty file fails likewise as one empty name. "A,B" gives start 0, 2,
    // then 4, which ends the loop with count 2.
    for (std::size_t start = 0; start <= names.size(); ++count) {
        // find returns npos, the largest size_t, after the last comma; min turns that into the end
        // of the text.
        const std::size_t comma = std::min(names.find(',', start), names.size());
        CheckName(label, names.substr(start, comma - start), count);
        start = comma + 1;
    }
    if (count < kMinNames)
        throw ContentError(label + ": holds " + std::to_string(count) +
                           " names; the bots of a match need at least " + std::to_string(kMinNames));
    // The text goes back whole, still joined by commas; it was split just for checking.
    return names;
}
} // namespace

NameLists LoadNameLists(const std::string& contentDir) {
    return {ReadNameList(contentDir, kLatin), ReadNameList(contentDir, kChinese)};
}

std::vector<std::string> CheckNameLists(const std::string& contentDir) {
    std::vector<std::string> problems;
    for (const char* file : {kLatin, kChinese}) {
        try {
            ReadNameList(contentDir, file);
        } catch (const ContentError& error) {
            // The reader stops at its first problem, so a file adds one line at most.
            problems.emplace_back(error.what());
        }
    }
    return problems;
}
