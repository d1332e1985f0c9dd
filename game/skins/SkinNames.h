#pragma once
#include <string>

struct Skin;

// The name a skin is shown by: the translation of "_SKIN_" and its id.
namespace SkinNames {
std::string Key(const std::string& skinId);
std::string Of(const Skin& skin);
} // namespace SkinNames
