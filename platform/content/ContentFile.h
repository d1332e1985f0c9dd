#pragma once
#include "platform/content/ContentValue.h"
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

// A parsed content file. Opening or parsing problems are thrown as a ContentError whose
// line starts with the file's label (its path as the user knows it).
class ContentFile {
public:
    // Content files are small; anything larger is not one (a device, a runaway file).
    static constexpr std::size_t kMaxBytes = 4 << 20;
    // Deeper nesting than any layout needs; the checks walk the tree recursively.
    static constexpr int kMaxDepth = 64;

    static ContentFile Load(const std::string& path);
    // Text that did not come from a file of its own (a downloaded bundle's entry).
    static ContentFile Parse(const std::string& text, const std::string& label);
    // The bytes of any content file: only a regular file (never a pipe or a device) of
    // at most kMaxBytes.
    static std::string ReadText(const std::string& path);

    const std::string& Label() const { return _label; }
    ContentValue Root() const { return ContentValue(_json, _label, ""); }

private:
    ContentFile(nlohmann::json json, std::string label);

    nlohmann::json _json;
    std::string _label;
};
