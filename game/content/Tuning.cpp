/*
 * Hands itself, being a TuningParameters, to the table of tunables and turns a refusal into false.
 */
#include "game/content/Tuning.h"

#include <optional>
#include <string>

#include "platform/core/Console.h"

bool Tuning::Set(std::string_view name, const TunableValue& value) {
    const std::optional<std::string> refused = Tunables::Set(*this, name, value);
    if (refused)
        Console::Error("tuning refused: " + *refused);
    return !refused;
}
