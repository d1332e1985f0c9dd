#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/content/TuningParameters.h"

// A value for one tunable; its type must be the tunable's.
using TunableValue = std::variant<bool, int, float, AnimationCurve>;

// One named tunable: the field of TuningParameters it is, its range (numbers only) and
// whether tuning.json stores it. Its default is the field's initial value.
struct Tunable {
    using Field = std::variant<bool TuningParameters::*, int TuningParameters::*, float TuningParameters::*,
                               AnimationCurve TuningParameters::*>;

    std::string_view name;
    Field field;
    float min = 0;
    float max = 0;
    bool stored = false;

    TunableValue Read(const TuningParameters& values) const;
    TunableValue Default() const { return Read(TuningParameters{}); }
    // Why `value` does not fit this tunable (another type, out of range); nothing when it does.
    std::optional<std::string> Misfit(const TunableValue& value) const;
    // Writes a value that fits.
    void Write(TuningParameters& values, const TunableValue& value) const;
};

// A feature's or a run's change of one tunable.
struct TunableSetting {
    std::string name;
    TunableValue value;
};

namespace Tunables {
// Every tunable: first those tuning.json stores, in the file's order.
const std::vector<Tunable>& All();
const Tunable* Find(std::string_view name);
// Sets the tunable `name` in `values`. An unknown name or a value that does not fit
// changes nothing, and the answer says why.
std::optional<std::string> Set(TuningParameters& values, std::string_view name, const TunableValue& value);
} // namespace Tunables
