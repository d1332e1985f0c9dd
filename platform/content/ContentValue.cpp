/*
 * Reads a parsed JSON tree through checked, typed calls. Each node carries a reference into the
 * tree, the file's label and its own path; stepping to a member or an element makes a new node
 * with a longer path. Typed reads test the JSON type and range before converting, and a mismatch
 * goes to Fail, which puts label, path and problem into one ContentError.
 */
#include "platform/content/ContentValue.h"
#include "platform/content/ContentError.h"
#include "platform/core/ColorUtility.h"
#include <algorithm>
#include <cctype>
#include <limits>
#include <sstream>

namespace {

// A string is quoted as it is (the problem line cuts quoted values); any other value is
// cut here, as an array or object can be of any size.
std::string Describe(const nlohmann::json& json) {
    // Built by appending: g++ 12 warns falsely on "\"" + string here.
    if (!json.is_string()) {
        return ContentError::Prefix(json.dump(), ContentError::kQuoteLimit);
    }
    std::string text = "\"";
    text += json.get<std::string>();
    text += '"';
    return text;
}

// A stream drops trailing zeros, so a bound of 1 reads "1" in a message where std::to_string would
// give "1.000000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

bool IsHtmlColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    return std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

} // namespace

ContentValue::ContentValue(const nlohmann::json& json, std::string file, std::string where)
    : _json(json), _file(std::move(file)), _where(std::move(where)) {}

// The root has an empty path, so its line goes straight from the file to the problem.
void ContentValue::Fail(std::string_view problem) const {
    std::string line = _file + ": ";
    if (!_where.empty()) {
        line += _where + ": ";
    }
    line += problem;
    throw ContentError(line);
}

void ContentValue::FailChoice(const std::string& name, const std::vector<std::string_view>& names) const {
    std::string list;
    for (const std::string_view choice : names) {
        list += (list.empty() ? "" : ", ") + std::string(choice);
    }
    Fail("\"" + name + "\" is not one of " + list);
}

void ContentValue::ExpectObject() const {
    if (!_json.is_object()) {
        Fail("expected an object, got " + Describe(_json));
    }
}

// Under "Skins[3]" the key "MeshColor" gives "Skins[3].MeshColor"; under the root it stands alone.
// The key is cut here because a path is not in quotes, and ContentError shortens only quoted
// stretches one by one.
std::string ContentValue::Child(std::string_view key) const {
    const std::string name = ContentError::Prefix(key, ContentError::kQuoteLimit);
    return _where.empty() ? name : _where + "." + name;
}

// Throws on a node that is not an object: contains would just answer false there, and a wrong type
// would pass for a missing field.
bool ContentValue::Has(std::string_view key) const {
    ExpectObject();
    return _json.contains(key);
}

ContentValue ContentValue::operator[](std::string_view key) const {
    if (!Has(key)) {
        Fail("missing field \"" + std::string(key) + "\"");
    }
    return ContentValue(_json.at(key), _file, Child(key));
}

// Members come sorted by key, not in the order of the file, as nlohmann::json keeps them in a
// sorted map.
std::vector<std::pair<std::string, ContentValue>> ContentValue::Members() const {
    ExpectObject();
    std::vector<std::pair<std::string, ContentValue>> members;
    for (const auto& [key, value] : _json.items()) {
        members.emplace_back(key, ContentValue(value, _file, Child(key)));
    }
    return members;
}

// The fallback covers only an absent member: one that is present but not a boolean, null included,
// still fails.
bool ContentValue::BoolOr(std::string_view key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool() : fallback;
}

void ContentValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    AllowOnly(std::span<const std::string_view>(keys.begin(), keys.size()));
}

void ContentValue::AllowOnly(std::span<const std::string_view> keys) const {
    ExpectObject();
    for (const auto& [key, value] : _json.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            Fail("unknown field \"" + key + "\"");
        }
    }
}

std::vector<ContentValue> ContentValue::Items() const {
    if (!_json.is_array()) {
        Fail("expected an array, got " + Describe(_json));
    }
    std::vector<ContentValue> items;
    items.reserve(_json.size());
    for (std::size_t i = 0; i < _json.size(); ++i) {
        items.emplace_back(_json[i], _file, _where + "[" + std::to_string(i) + "]");
    }
    return items;
}

bool ContentValue::Bool() const {
    if (!_json.is_boolean()) {
        Fail("expected true or false, got " + Describe(_json));
    }
    return _json.get<bool>();
}

int ContentValue::Int(int min, int max) const {
    // The unsigned test must come first: 18446744073709551615 read as int64_t becomes -1 and could
    // pass the range check below. A number written as 3.0 is stored as floating point and is
    // refused.
    const bool whole =
        _json.is_number_integer() &&
        !(_json.is_number_unsigned() && _json.get<std::uint64_t>() > std::numeric_limits<int>::max());
    if (!whole || _json.get<std::int64_t>() < min || _json.get<std::int64_t>() > max) {
        Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
             Describe(_json));
    }
    return _json.get<int>();
}

std::uint32_t ContentValue::UInt32() const {
    // The parser stores a number as unsigned only when it has no minus sign, so this also refuses
    // negatives.
    if (!_json.is_number_unsigned() ||
        _json.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        Fail("expected a whole number from 0 to 4294967295, got " + Describe(_json));
    }
    return static_cast<std::uint32_t>(_json.get<std::uint64_t>());
}

float ContentValue::Float(float min, float max) const {
    // Compared as double, before narrowing, so that 1e300 is refused by the range rather than
    // turned into a float first. Whole numbers are accepted too.
    if (!_json.is_number() || _json.get<double>() < min || _json.get<double>() > max) {
        Fail("expected a number from " + Number(min) + " to " + Number(max) + ", got " + Describe(_json));
    }
    return _json.get<float>();
}

std::string ContentValue::String() const {
    if (!_json.is_string()) {
        Fail("expected a string, got " + Describe(_json));
    }
    return _json.get<std::string>();
}

std::string ContentValue::NonEmptyString() const {
    std::string text = String();
    if (text.empty()) {
        Fail("expected a non-empty string");
    }
    return text;
}

Color ContentValue::Colour() const {
    const std::string expected = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Describe(_json);
    Color colour{};
    // The type test comes first, since get<std::string> on another type would throw the library's
    // own exception instead of a ContentError.
    if (!_json.is_string() || !IsHtmlColour(_json.get<std::string>()) ||
        !ColorUtility::TryParseHtmlString(_json.get<std::string>(), colour)) {
        Fail(expected);
    }
    return colour;
}

AnimationCurve ContentValue::Curve() const {
    AllowOnly({"keys"});
    const std::vector<ContentValue> keys = (*this)["keys"].Items();
    if (keys.empty()) {
        (*this)["keys"].Fail("a curve needs at least one key");
    }
    constexpr float limit = 1e6f;
    AnimationCurve curve;
    float previousTime = -limit;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const ContentValue& key = keys[i];
        key.AllowOnly({"time", "value", "inTangent", "outTangent"});
        const float time = key["time"].Float(-limit, limit);
        // The first key is exempt, or a time of exactly -1000000 would be refused against the
        // starting previousTime. Times are compared as floats, so 1.0 and 1.00000001 count as
        // equal and fail.
        if (i > 0 && time <= previousTime) {
            key["time"].Fail("key times must increase");
        }
        previousTime = time;
        // With strictly increasing times AddKey appends each key and cannot return -1, so its
        // result is not checked.
        curve.AddKey(Keyframe{time, key["value"].Float(-limit, limit), key["inTangent"].Float(-limit, limit),
                              key["outTangent"].Float(-limit, limit)});
    }
    return curve;
}
