/*
 * Holds the table that ties each tunable's name to a field of TuningParameters, and the checked
 * way to change a field by name. Set looks up the row, asks Misfit about type and range, and
 * writes only when there is no objection. The kind of member pointer in a row decides the
 * tunable's type: Field and TunableValue list their alternatives in the same order, so equal
 * indexes mean equal types. That order must stay the same in both variants, in TypeName and in the
 * loader of tuning.json.
 */
#include "game/content/Tunables.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace {
using P = TuningParameters;
constexpr bool kStored = true;
constexpr float kMaxSpeed = 100;
constexpr float kMaxCount = 1500;

// The index is that of a TunableValue alternative: 0 bool, 1 int, 2 float, 3 curve.
const char* TypeName(std::size_t index) {
    static constexpr const char* names[] = {"a switch", "a whole number", "a number", "a curve"};
    return names[index];
}

// Both bounds are allowed. NaN fails the comparisons and is therefore refused as well.
template <class T> std::optional<std::string> OutOfRange(T value, float min, float max) {
    const auto number = static_cast<float>(value);
    if (number >= min && number <= max)
        return std::nullopt;
    return ToString(number) + " is not from " + ToString(min) + " to " + ToString(max);
}
} // namespace

// Ranges keep the game playable; a match may be as short as a soak run wants.
const std::vector<Tunable>& Tunables::All() {
    // Built on the first call and kept, so references and pointers to its rows stay valid. The
    // columns are name, field, least, greatest and stored. Switches and curves ignore the range:
    // the zeros of DezoomCurve and SmoothRotation only fill the places before kStored. Rows
    // without kStored are not read from tuning.json.
    static const std::vector<Tunable> table = {
        {"GameTimerDuration", &P::GameTimerDuration, 1, 3600, kStored},
        {"BaseRotationSpeed", &P::BaseRotationSpeed, 0.1f, kMaxSpeed, kStored},
        {"BaseSpeed", &P::BaseSpeed, 0.1f, kMaxSpeed, kStored},
        {"BasePlayerSpeed", &P::BasePlayerSpeed, 0.1f, kMaxSpeed, kStored},
        {"FollowRotationSpeed", &P::FollowRotationSpeed, 0.1f, kMaxSpeed, kStored},
        {"ModuloMoveSpread", &P::ModuloMoveSpread, 1, 30, kStored},
        {"DeffensiveCoeff", &P::DeffensiveCoeff, 0, 1, kStored},
        {"AggressiveCoeff", &P::AggressiveCoeff, 0, 1, kStored},
        {"NeutralConversionDelay", &P::NeutralConversionDelay, 0, 10, kStored},
        {"EnnemyConversionDelay", &P::EnnemyConversionDelay, 0, 10, kStored},
        {"SummoningSickness", &P::SummoningSickness, 0, 10, kStored},
        {"TeamCount", &P::TeamCount, 1, 10, kStored},
        {"KillRewardMinions", &P::KillRewardMinions, 0, kMaxCount, kStored},
        {"PlayerSpeedZoomCoeff", &P::PlayerSpeedZoomCoeff, 0, 10, kStored},
        {"DezoomCurve", &P::DezoomCurve, 0, 0, kStored},
        {"FOVMin", &P::FOVMin, 1, 179, kStored},
        {"FOVMax", &P::FOVMax, 1, 179, kStored},
        {"TimeBetweenHaptics", &P::TimeBetweenHaptics, 0, 60, kStored},
        {"RVAdditionalMinionCount", &P::RVAdditionalMinionCount, 0, kMaxCount, kStored},
        {"SmoothRotation", &P::SmoothRotation, 0, 0, kStored},
        {"HideUI", &P::HideUI},
        {"HidePlayer", &P::HidePlayer},
        {"HidePseudos", &P::HidePseudos},
        {"HideCounter", &P::HideCounter},
        {"ForceCrownOnPlayer", &P::ForceCrownOnPlayer},
        {"CrownDisabled", &P::CrownDisabled},
        {"EnableFeedbacks", &P::EnableFeedbacks},
        {"LockCamera", &P::LockCamera},
        {"NoRV", &P::NoRV},
        {"OnlyGameOverRV", &P::OnlyGameOverRV},
        {"OnlyStartBiggerRV", &P::OnlyStartBiggerRV},
        {"EndGameFS", &P::EndGameFS},
        {"InstaKill", &P::InstaKill},
        {"NoBanner", &P::NoBanner},
        {"RandomMaps", &P::RandomMaps},
        {"UnlockableMaps", &P::UnlockableMaps},
        {"SmartIA", &P::SmartIA},
        {"IaSightWidth", &P::IaSightWidth, 0, 100},
        {"ProgressiveIA", &P::ProgressiveIA},
        {"ProgressiveIANbGame", &P::ProgressiveIANbGame, 0, 10000},
        {"ProgressiveIANCurve", &P::ProgressiveIANCurve},
    };
    return table;
}

// The match is exact, including case. The result is null for an unknown name and otherwise points
// into the table, so it must not be deleted.
const Tunable* Tunables::Find(std::string_view name) {
    const std::vector<Tunable>& table = All();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const Tunable& tunable) { return tunable.name == name; });
    return found == table.end() ? nullptr : &*found;
}

std::optional<std::string> Tunables::Set(TuningParameters& values, std::string_view name,
                                         const TunableValue& value) {
    const Tunable* tunable = Find(name);
    if (!tunable)
        return "no tunable \"" + std::string(name) + "\"";
    // For TeamCount, 12 is refused as outside 1 to 10, and 5.0f gives "TeamCount: expects a whole
    // number, not a number", since a float is not converted.
    if (std::optional<std::string> misfit = tunable->Misfit(value))
        return std::string(name) + ": " + *misfit;
    tunable->Write(values, value);
    return std::nullopt;
}

// visit needs one return type for all alternatives, so the lambda names TunableValue and each
// field is wrapped in it.
TunableValue Tunable::Read(const TuningParameters& values) const {
    return std::visit([&values](auto member) -> TunableValue { return values.*member; }, field);
}

std::optional<std::string> Tunable::Misfit(const TunableValue& value) const {
    // The type comes first: the range means nothing for a value of another type.
    if (value.index() != field.index())
        return std::string("expects ") + TypeName(field.index()) + ", not " + TypeName(value.index());
    if (const int* whole = std::get_if<int>(&value))
        return OutOfRange(*whole, min, max);
    if (const float* number = std::get_if<float>(&value))
        return OutOfRange(*number, min, max);
    // A switch or a curve of the right type fits; the curve's shape is not judged here.
    return std::nullopt;
}

// Checks no range, and std::get throws if the type differs, so callers pass a value that Misfit
// accepts or one read by the tunable's own type and range.
void Tunable::Write(TuningParameters& values, const TunableValue& value) const {
    std::visit(
        [&values, &value](auto member) {
            using T = std::remove_reference_t<decltype(values.*member)>;
            values.*member = std::get<T>(value);
        },
        field);
}
