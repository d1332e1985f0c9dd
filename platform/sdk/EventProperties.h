#pragma once
#include <map>
#include <string>
#include <variant>

// The property bag of an analytics event: named flags, integers, numbers and texts.
using EventValue = std::variant<bool, int, double, std::string>;
using EventProperties = std::map<std::string, EventValue>;
