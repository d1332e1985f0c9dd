#pragma once
#include "platform/core/AnimationCurve.h"
#include "platform/core/Color.h"
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One node of a parsed content file, with where it sits ("Skins[3].MeshColor"), so that
// every typed read either gives a valid value or throws a ContentError naming the file,
// the node and what was expected. The node refers into its ContentFile, which must
// outlive it and stay where it is.
class ContentValue {
public:
    ContentValue(const nlohmann::json& json, std::string file, std::string where);

    const std::string& Where() const { return _where; }

    // Members of an object node. A missing member is an error; Has tells first.
    bool Has(std::string_view key) const;
    ContentValue operator[](std::string_view key) const;
    std::vector<std::pair<std::string, ContentValue>> Members() const;
    // A member the editor may leave out.
    bool BoolOr(std::string_view key, bool fallback) const;
    // Rejects members outside the list, so that a misspelt optional field is not ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    void AllowOnly(std::span<const std::string_view> keys) const;

    // Elements of an array node.
    std::vector<ContentValue> Items() const;

    bool Bool() const;
    int Int(int min, int max) const;
    std::uint32_t UInt32() const;
    float Float(float min, float max) const;
    std::string String() const;
    std::string NonEmptyString() const;
    // "#RRGGBB" or "#RRGGBBAA".
    Color Colour() const;
    // {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}, times increasing.
    AnimationCurve Curve() const;

    // One of a fixed set of names, given as (name, value) pairs.
    template <class T> T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string name = String();
        for (const auto& [choiceName, value] : choices) {
            if (choiceName == name) {
                return value;
            }
        }
        FailChoice(name, ChoiceNames(choices));
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class T>
    static std::vector<std::string_view>
    ChoiceNames(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::vector<std::string_view> names;
        for (const auto& choice : choices) {
            names.push_back(choice.first);
        }
        return names;
    }
    [[noreturn]] void FailChoice(const std::string& name, const std::vector<std::string_view>& names) const;
    void ExpectObject() const;
    std::string Child(std::string_view key) const;

    const nlohmann::json& _json;
    std::string _file;
    std::string _where;
};
