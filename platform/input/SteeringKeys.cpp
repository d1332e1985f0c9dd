/*
 * The four bindings live in one array indexed by Direction, which Get reads directly. Set changes
 * the array and writes it to Prefs; Load replaces it whole from there. Until Load has run the
 * defaults apply, whatever the profile holds. Both keep the rule that the four keys are bindable
 * and differ from one another.
 */
#include "platform/input/SteeringKeys.h"

#include <algorithm>
#include <array>

#include "platform/prefs/Prefs.h"

namespace {
// The order must stay alphabetical: Letter and Name convert by position, so 'C' is index 2 and
// index 22 is 'W'.
constexpr std::array<KeyCode, 26> kLetters{
    KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::D, KeyCode::E, KeyCode::F, KeyCode::G,
    KeyCode::H, KeyCode::I, KeyCode::J, KeyCode::K, KeyCode::L, KeyCode::M, KeyCode::N,
    KeyCode::O, KeyCode::P, KeyCode::Q, KeyCode::R, KeyCode::S, KeyCode::T, KeyCode::U,
    KeyCode::V, KeyCode::W, KeyCode::X, KeyCode::Y, KeyCode::Z};
// This and kStoredKeys follow the order of Direction: Up, Left, Down, Right.
constexpr std::array<KeyCode, SteeringKeys::DirectionCount> kDefaults{KeyCode::W, KeyCode::A, KeyCode::S,
                                                                      KeyCode::D};
constexpr std::array<const char*, SteeringKeys::DirectionCount> kStoredKeys{
    "CONTROLS_UP", "CONTROLS_LEFT", "CONTROLS_DOWN", "CONTROLS_RIGHT"};

std::array<KeyCode, SteeringKeys::DirectionCount> bound = kDefaults;

size_t Index(SteeringKeys::Direction direction) {
    return static_cast<size_t>(direction);
}

// All four are written, as a trade in Set changes two of them.
void Store() {
    for (size_t i = 0; i < bound.size(); ++i)
        Prefs::SetString(kStoredKeys[i], SteeringKeys::Name(bound[i]));
}

KeyCode Letter(const std::string& name) {
    // An empty, longer or lower-case name gives None, which is not bindable and so sends Load to
    // the defaults.
    if (name.size() != 1 || name[0] < 'A' || name[0] > 'Z')
        return KeyCode::None;
    return kLetters[static_cast<size_t>(name[0] - 'A')];
}
} // namespace

KeyCode SteeringKeys::Get(Direction direction) {
    return bound[Index(direction)];
}

bool SteeringKeys::Bindable(KeyCode key) {
    return key != KeyCode::M && key != KeyCode::N &&
           std::find(kLetters.begin(), kLetters.end(), key) != kLetters.end();
}

void SteeringKeys::Set(Direction direction, KeyCode key) {
    if (!Bindable(key))
        return;
    KeyCode& slot = bound[Index(direction)];
    const auto other = std::find(bound.begin(), bound.end(), key);
    // With Up on W and Left on A, setting Up to A first gives Left the W still in `slot`, then Up
    // the A. Assigning `slot` first would lose the W. A key already on this direction is just
    // written back.
    if (other != bound.end())
        *other = slot;
    slot = key;
    Store();
}

void SteeringKeys::Load() {
    // The bindings are gathered aside, so `bound` never holds a partly read set.
    std::array<KeyCode, DirectionCount> loaded{};
    for (size_t i = 0; i < loaded.size(); ++i) {
        loaded[i] = Letter(Prefs::GetString(kStoredKeys[i], Name(kDefaults[i])));
        // Only the entries before i are searched: with W stored for both Up and Left, the second
        // is found at i = 1.
        const bool twice = std::find(loaded.begin(), loaded.begin() + static_cast<std::ptrdiff_t>(i),
                                     loaded[i]) != loaded.begin() + static_cast<std::ptrdiff_t>(i);
        if (!Bindable(loaded[i]) || twice) {
            // The profile is left as it is; the defaults are stored only with the next Set that
            // binds a key.
            bound = kDefaults;
            return;
        }
    }
    bound = loaded;
}

std::string SteeringKeys::Name(KeyCode key) {
    const auto found = std::find(kLetters.begin(), kLetters.end(), key);
    return found == kLetters.end() ? std::string()
                                   : std::string(1, static_cast<char>('A' + (found - kLetters.begin())));
}
