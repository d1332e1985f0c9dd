#pragma once
#include <string_view>

#include "game/content/Tunables.h"
#include "game/content/TuningParameters.h"
#include "platform/scene/SceneSingleton.h"

// The tuning of one scene load: the stored values, as the A/B features, the testers' menu
// and the command line change them by name. Every part reads a value here when it needs
// it; the reload after a match starts again from the stored values.
class Tuning final : public SceneSingleton<Tuning>, public TuningParameters {
public:
    Tuning() = default;
    explicit Tuning(const TuningParameters& stored) : TuningParameters(stored) {}

    // Sets one tunable through the table; a name or value it refuses changes nothing and
    // is one console error.
    bool Set(std::string_view name, const TunableValue& value);
};
