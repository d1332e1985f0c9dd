#pragma once
#include "platform/content/ContentValue.h"
#include <nlohmann/json.hpp>
#include <string>

// A parsed content file. Opening or parsing problems are thrown as a ContentError whose
// line starts with the file's label (its path as the user knows it).
class ContentFile {
public:
    static ContentFile Load(const std::string& path);
    // Text that did not come from a file of its own (a downloaded bundle's entry).
    static ContentFile Parse(const std::string& text, const std::string& label);

    const std::string& Label() const { return _label; }
    ContentValue Root() const { return ContentValue(_json, _label, ""); }

private:
    ContentFile(nlohmann::json json, std::string label);

    nlohmann::json _json;
    std::string _label;
};
