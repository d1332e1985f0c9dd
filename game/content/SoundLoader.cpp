/*
 * Converts the sound content into tones with times in seconds and pitches in hertz. Effects list
 * their tones directly, while music is written as note text that ReadPart turns into tones by
 * walking its tokens and counting steps. ReadTrack fixes the length of a step from the tempo,
 * merges the parts into one list and derives the loop's length from their common step count.
 * ReadNamed ties both kinds to the fixed name arrays, so a result sits at the same index as its
 * name. The code relies on Fail not returning, for instance before an empty note would be used.
 */
#include "game/content/SoundLoader.h"
#include "platform/core/Format.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr float kMaxEffectSeconds = 3;
// A loop is kept whole in memory: a minute of it is 10 MB.
constexpr float kMaxLoopSeconds = 60;
// This has to stay below the 0.01 s minimum length in ReadTone, or the shortest tones would fail
// there without having given an attack.
constexpr float kDefaultAttack = 0.005f;
// Any quicker and the start clicks.
constexpr float kMinAttack = 0.0005f;
constexpr int kMaxNoteSteps = 64;

Waveform ReadWave(const ContentValue& node) {
    return node.Choice<Waveform>({{"sine", Waveform::Sine},
                                  {"triangle", Waveform::Triangle},
                                  {"square", Waveform::Square},
                                  {"saw", Waveform::Saw},
                                  {"noise", Waveform::Noise}});
}

// The range applies only to a value that is present; the fallback is returned unchecked.
float FloatOr(const ContentValue& node, std::string_view key, float min, float max, float fallback) {
    return node.Has(key) ? node[key].Float(min, max) : fallback;
}

Tone ReadTone(const ContentValue& node) {
    node.AllowOnly({"at", "wave", "from", "to", "length", "attack", "volume"});
    Tone tone;
    tone.start = FloatOr(node, "at", 0, kMaxEffectSeconds, 0);
    tone.wave = ReadWave(node["wave"]);
    tone.fromHz = node["from"].Float(20, 20000);
    // Without "to" the end pitch equals the start pitch and the tone holds steady. "from" must
    // therefore be read first.
    tone.toHz = FloatOr(node, "to", 20, 20000, tone.fromHz);
    tone.length = node["length"].Float(0.01f, kMaxEffectSeconds);
    tone.attack = FloatOr(node, "attack", kMinAttack, kMaxEffectSeconds, kDefaultAttack);
    // Equality is refused as well, so some of the tone always remains after its attack.
    if (tone.attack >= tone.length) {
        node["attack"].Fail("must be shorter than the tone's length");
    }
    tone.volume = node["volume"].Float(0, 1);
    return tone;
}

std::vector<Tone> ReadEffect(const ContentValue& node) {
    std::vector<Tone> tones;
    float end = 0;
    for (const ContentValue& item : node.Items()) {
        tones.push_back(ReadTone(item));
        // Tones may overlap and come in any order, so the effect ends with whichever tone stops
        // last, not with the last one listed.
        end = std::max(end, tones.back().start + tones.back().length);
    }
    if (tones.empty()) {
        node.Fail("an effect needs at least one tone");
    }
    // The ranges in ReadTone bound start and length separately: a tone at 2 s lasting 2 s passes
    // both, but its end at 4 s is refused here.
    if (end > kMaxEffectSeconds) {
        node.Fail(Format("lasts {0:0.##} s, longer than {1} s", end, kMaxEffectSeconds));
    }
    return tones;
}

// One token of note text: a note or a rest, and its length in steps.
struct Note {
    std::optional<float> hz; // none: a rest
    int steps = 1;
};

// The position in the string is the semitone above C, with blanks standing for the black keys: C
// is 0, E 4, F 5, B 11. A blank is itself found by the search, so it is excluded by hand.
// Lower-case letters are not notes.
std::optional<int> Semitone(char name) {
    constexpr std::string_view names = "C D EF G A B";
    const size_t at = names.find(name);
    return at == std::string_view::npos || name == ' ' ? std::nullopt
                                                       : std::optional<int>(static_cast<int>(at));
}

// Takes the length off the end first, then reads what is left as a rest or as letter, optional
// accidental and octave. "F#5/2" becomes 2 steps of "F#5"; "C4" keeps the default of 1 step. An
// empty result means that the token is malformed, while a Note without hz is a valid rest.
std::optional<Note> ParseNote(std::string_view token) {
    Note note;
    if (const size_t slash = token.find('/'); slash != std::string_view::npos) {
        const std::string_view steps = token.substr(slash + 1);
        const auto [end, error] = std::from_chars(steps.data(), steps.data() + steps.size(), note.steps);
        // from_chars stops at the first character that is not a digit, so the end is compared too:
        // "C4/2x" is refused, as are "C4/" and "C4/0".
        if (error != std::errc() || end != steps.data() + steps.size() || note.steps < 1 ||
            note.steps > kMaxNoteSteps) {
            return std::nullopt;
        }
        token = token.substr(0, slash);
    }
    if (token == "-") {
        return note;
    }
    if (token.size() < 2 || token.size() > 3) {
        return std::nullopt;
    }
    std::optional<int> semitone = Semitone(token[0]);
    if (!semitone) {
        return std::nullopt;
    }
    if (token.size() == 3) {
        if (token[1] != '#' && token[1] != 'b') {
            return std::nullopt;
        }
        *semitone += token[1] == '#' ? 1 : -1;
    }
    const char octave = token.back();
    if (octave < '0' || octave > '8') {
        return std::nullopt;
    }
    // MIDI numbers put C4 at (4 + 1) * 12 = 60 and A4 at 69, the 440 Hz reference; twelve numbers
    // double the frequency. An accidental may cross the octave: Cb4 has semitone -1 and gives 59,
    // the same as B3.
    const int midi = (octave - '0' + 1) * 12 + *semitone;
    note.hz = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
    return note;
}

// The tones of one part, and its length in steps.
std::vector<Tone> ReadPart(const ContentValue& node, float stepSeconds, int& steps) {
    node.AllowOnly({"wave", "volume", "attack", "legato", "glide", "notes"});
    const Waveform wave = ReadWave(node["wave"]);
    const float volume = node["volume"].Float(0, 1);
    const float attack = FloatOr(node, "attack", kMinAttack, 0.5f, kDefaultAttack);
    // The share of its steps a note sounds for, and how far its pitch falls or rises.
    const float legato = FloatOr(node, "legato", 0.05f, 1, 1);
    // A factor on the start pitch, reached at the end of the note: 1 holds it, 2 rises an octave
    // and 0.5 falls one.
    const float glide = FloatOr(node, "glide", 0.125f, 8, 1);
    std::istringstream text(node["notes"].NonEmptyString());
    std::vector<Tone> tones;
    steps = 0;
    int index = 0;
    for (std::string token; text >> token;) {
        // Bars are counted too, so the number in the message matches the token's place in the
        // text.
        ++index;
        if (token == "|") {
            continue;
        }
        const std::optional<Note> note = ParseNote(token);
        if (!note) {
            node["notes"].Fail("\"" + token + "\" (token " + std::to_string(index) +
                               ") is not a note such as C4, F#5/2 or Bb3, nor a rest such as - or -/2");
        }
        if (note->hz) {
            // legato shortens only the sound. The next note still starts after the full steps,
            // which leaves a gap when legato is below 1.
            const float length = static_cast<float>(note->steps) * stepSeconds * legato;
            // The attack is capped at half the length, so a short note still has time left after
            // it instead of failing as an effect's tone would.
            tones.push_back({static_cast<float>(steps) * stepSeconds, length, wave, *note->hz,
                             *note->hz * glide, std::min(attack, length / 2), volume});
        }
        // Rests add no tone but move the time on, and they count towards the length that must
        // match the other parts.
        steps += note->steps;
    }
    // Only text without a note or a rest, such as bars alone, ends here; a part made of rests
    // passes.
    if (steps == 0) {
        node["notes"].Fail("holds no notes");
    }
    return tones;
}

MusicScore ReadTrack(const ContentValue& node) {
    node.AllowOnly({"tempo", "stepsPerBeat", "parts"});
    const int tempo = node["tempo"].Int(40, 240);
    const int stepsPerBeat = node["stepsPerBeat"].Int(1, 8);
    // At tempo 120 with 4 steps per beat, a step lasts 60 / 480 = 0.125 s.
    const float stepSeconds = 60.0f / static_cast<float>(tempo * stepsPerBeat);
    const std::vector<ContentValue> parts = node["parts"].Items();
    if (parts.empty()) {
        node["parts"].Fail("a track needs at least one part");
    }
    MusicScore score;
    int loopSteps = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        int steps = 0;
        const std::vector<Tone> tones = ReadPart(parts[i], stepSeconds, steps);
        // The parts loop together, so they must end together.
        if (i == 0) {
            loopSteps = steps;
        } else if (steps != loopSteps) {
            parts[i]["notes"].Fail("is " + std::to_string(steps) + " steps long; the first part is " +
                                   std::to_string(loopSteps));
        }
        score.notes.insert(score.notes.end(), tones.begin(), tones.end());
    }
    // Taken from the steps and not from the last tone, so that closing rests and legato gaps stay
    // in the loop: 128 steps of 0.125 s make 16 s.
    score.seconds = static_cast<float>(loopSteps) * stepSeconds;
    if (score.seconds > kMaxLoopSeconds) {
        node.Fail(Format("loops over {0:0.##} s, longer than {1} s", score.seconds, kMaxLoopSeconds));
    }
    return score;
}

// Every name of the list must be there, and nothing else.
template <size_t N, class Read, class T>
void ReadNamed(const ContentValue& node, const std::array<std::string_view, N>& names, Read read,
               std::array<T, N>& into) {
    // Unknown names are looked for first, so a misspelt name is reported together with the list of
    // valid ones.
    for (const auto& [name, member] : node.Members()) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            std::string list;
            for (const std::string_view known : names) {
                list += (list.empty() ? "" : ", ") + std::string(known);
            }
            member.Fail("is not one of " + list);
        }
    }
    for (size_t i = 0; i < N; ++i) {
        // Reading by the order of names, not by the order in the content, is what keeps index i of
        // the result matched to names[i].
        into[i] = read(node[names[i]]);
    }
}

// Takes the root itself because the rules sit at the top level beside the effects and music;
// ReadSounds therefore allows their keys.
SoundRules ReadRules(const ContentValue& root) {
    SoundRules rules;
    const ContentValue volumes = root["volumes"];
    volumes.AllowOnly({"effects", "music"});
    rules.effectsVolume = volumes["effects"].Float(0, 1);
    rules.musicVolume = volumes["music"].Float(0, 1);
    const ContentValue join = root["join"];
    join.AllowOnly({"interval", "pitchPerMember", "maxPitch"});
    rules.joinInterval = join["interval"].Float(0.02f, 2);
    rules.joinPitchPerMember = join["pitchPerMember"].Float(0, 0.01f);
    rules.joinMaxPitch = join["maxPitch"].Float(1, 2);
    rules.takeOverInterval = root["takeOverInterval"].Float(0.02f, 2);
    rules.hearingMargin = root["hearingMargin"].Float(0, 1);
    return rules;
}

} // namespace

SoundContent ReadSounds(const ContentValue& root) {
    root.AllowOnly({"volumes", "join", "takeOverInterval", "hearingMargin", "effects", "music"});
    SoundContent content;
    content.rules = ReadRules(root);
    ReadNamed(root["effects"], kSoundCueNames, ReadEffect, content.effects);
    ReadNamed(root["music"], kMusicTrackNames, ReadTrack, content.music);
    return content;
}
