/*
 * Turns a match recording into bytes and back, and saves and loads those bytes as a file. Encode
 * writes the body field by field, puts the header before it and a checksum after it. Decode checks
 * that envelope first, then hands the body to ReadBody, which takes the fields in exactly the
 * order Encode wrote them. The Write helpers have Read twins, and a change to one needs the same
 * change in the other and a new format number. A value out of range throws Damaged, which Decode
 * turns into a RecordingError carrying the file's label.
 */
#include "game/devtools/MatchRecording.h"
#include "platform/core/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/devtools/RecordingError.h"
#include "platform/core/ByteReader.h"
#include "platform/core/ByteWriter.h"
#include "platform/core/Checksum.h"
#include "platform/core/OutputPath.h"
#include "platform/core/UtcClock.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"

namespace {
using Kind = InputEvent::Kind;

// magic, format, body length
constexpr size_t kHeaderSize = MatchRecording::Magic.size() + 2 + 4;
constexpr size_t kChecksumSize = 4;
// A recording beyond these is not one: an hour of play is well under a megabyte and about
// a hundred thousand frames.
constexpr uint32_t kLargestBody = 256u << 20;
// A run record of a few bytes can ask for any number of frames, so the file's size does not bound
// them as it bounds other counts. At 30 frames a second, 4194304 frames are nearly 39 hours.
constexpr size_t kMostFrames = 1u << 22;

// A frame record's flags.
enum : uint8_t {
    kGameTime = 1,    // a float: the frame's game time, when it changed
    kBefore = 2,      // the events fed before the updates (but a first new-frame one)
    kInUpdates = 4,   // the events fed at the head of the updates
    kFingerprint = 8, // the state's fingerprint
    kRun = 16,        // alone: a count of frames with the times before and nothing else
    kNewFrame = 32,   // the events before the updates begin with a new frame's
    kRealTime = 64,   // a float: the real time the frame stood for, when it changed
    kAllFlags = kGameTime | kBefore | kInUpdates | kFingerprint | kRun | kNewFrame | kRealTime,
};

// Must follow the order of the alternatives in a stored value's variant: WriteProfile writes the
// variant's index() and ReadProfile compares it with these, so int is 0, float 1 and string 2.
enum ValueType : uint8_t { kInt, kFloat, kString };

// One past the last solver, the exclusive bound that ReadCode takes. A solver declared after Crowd
// has to replace it here, or recordings made with it are refused when read.
constexpr int kSolverCount = static_cast<int>(PhysicsSettings::Solver::Crowd) + 1;

// Thrown by the readers below, which do not know the file's name; Decode catches it and adds the
// label.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The kind goes first, since it alone tells ReadEvent which fields follow; there is no length to
// skip by, so the two switches must agree byte for byte.
void WriteEvent(ByteWriter& out, const InputEvent& event) {
    out.U8(static_cast<uint8_t>(event.kind));
    switch (event.kind) {
    case Kind::Pointer:
        out.F32(event.position.x);
        out.F32(event.position.y);
        out.U8(event.down);
        break;
    case Kind::Key:
        // One byte is enough for as long as there are no more than 256 key codes; ReadCode reads
        // one byte too.
        out.U8(static_cast<uint8_t>(event.code));
        out.U8(event.down);
        break;
    case Kind::FieldKey:
        out.U8(static_cast<uint8_t>(event.code));
        break;
    case Kind::Text:
        out.String(event.text);
        break;
    case Kind::Gamepad:
    case Kind::Stick:
    case Kind::InterfacePress:
    case Kind::InterfaceRelease:
        out.F32(event.position.x);
        out.F32(event.position.y);
        break;
    case Kind::Focus:
        out.U8(event.down);
        break;
    case Kind::ScreenSize:
        // The sides are kept in the position's floats but are whole pixels, so they go out as
        // varints, as ReadSide expects.
        out.Varint(static_cast<uint64_t>(event.position.x));
        out.Varint(static_cast<uint64_t>(event.position.y));
        break;
    case Kind::Wheel:
        out.F32(event.position.x);
        out.F32(event.position.y);
        // For a wheel the code holds the notches turned, which can be negative, hence a signed
        // varint and not the byte that keys use.
        out.SignedVarint(event.code);
        break;
    // The kind is all these carry. One byte is thus the shortest event, which keeps to what
    // ReadCount assumes of an item.
    case Kind::NewFrame:
    case Kind::CloseAdvert:
    case Kind::TestersMenu:
        break;
    }
}

bool ReadBool(ByteReader& in) {
    const uint8_t value = in.U8();
    // Only 0 and 1 are ever written for a switch, so a larger byte means the reader is out of step
    // with the data or the data is bad.
    if (value > 1)
        throw Damaged("a switch reads " + std::to_string(value));
    return value == 1;
}

// The count is exclusive: with a count of 3, codes 0 to 2 pass and 3 throws. Callers cast the
// result to an enum, so the check has to come before that.
int ReadCode(ByteReader& in, int count, const char* what) {
    const int code = in.U8();
    if (code >= count)
        throw Damaged(std::string("no ") + what + " " + std::to_string(code));
    return code;
}

// A float the game can use: finite, within [min, max].
float ReadFloat(ByteReader& in, float min, float max, const char* what) {
    const float value = in.F32();
    // Written as a negated "inside" test so that NaN fails too: its comparisons are both false,
    // which makes the whole condition true. Testing value < min || value > max would let NaN
    // through.
    if (!(value >= min && value <= max))
        throw Damaged(std::string(what) + " of " + std::to_string(value));
    return value;
}

// Pointer positions in pixels, sticks within their unit square: far inside this.
constexpr float kFarthest = 1 << 16;

Vector2 ReadPoint(ByteReader& in) {
    const float x = ReadFloat(in, -kFarthest, kFarthest, "a position");
    return {x, ReadFloat(in, -kFarthest, kFarthest, "a position")};
}

// The game steps by a thirtieth of a second; a frame's times stay well within a second,
// and real time always passes (a replay in the window paces itself by it).
constexpr float kShortestRealTime = 1e-4f;
constexpr float kLongestFrame = 1;

constexpr int64_t kMostNotches = 1000;

int ReadSide(ByteReader& in) {
    const uint64_t pixels = in.Varint();
    // The upper bound is 65536. It is tested on the 64-bit value, because the cast to int could
    // cut a huge one down to a plausible size.
    if (pixels < 1 || pixels > 1u << 16)
        throw Damaged("a screen side of " + std::to_string(pixels) + " pixels");
    return static_cast<int>(pixels);
}

// A wheel turns a few notches a frame; far more is not a wheel's.
int ReadNotches(ByteReader& in) {
    const int64_t notches = in.SignedVarint();
    if (notches < -kMostNotches || notches > kMostNotches)
        throw Damaged("a wheel turn of " + std::to_string(notches) + " notches");
    return static_cast<int>(notches);
}

InputEvent ReadEvent(ByteReader& in) {
    const int kind = ReadCode(in, InputEvent::KindCount, "input of kind");
    InputEvent event(static_cast<Kind>(kind));
    switch (event.kind) {
    case Kind::Pointer:
        event.position = ReadPoint(in);
        event.down = ReadBool(in);
        break;
    case Kind::Key:
        event.code = ReadCode(in, static_cast<int>(KeyCode::Count), "key");
        event.down = ReadBool(in);
        break;
    case Kind::FieldKey:
        event.code = ReadCode(in, static_cast<int>(EventSystem::Key::Escape) + 1, "field key");
        break;
    case Kind::Text:
        event.text = in.String();
        break;
    case Kind::Gamepad:
    case Kind::Stick:
    case Kind::InterfacePress:
    case Kind::InterfaceRelease:
        event.position = ReadPoint(in);
        break;
    case Kind::Focus:
        event.down = ReadBool(in);
        break;
    case Kind::ScreenSize: {
        // Read into a variable first: C++ does not fix the order in which arguments are evaluated,
        // so two ReadSide calls in one argument list could swap width and height.
        const int width = ReadSide(in);
        event = InputEvent::ScreenSize(width, ReadSide(in));
        break;
    }
    case Kind::Wheel: {
        // Taken before the notches for the same reason as the width above: the bytes come in this
        // order and argument evaluation need not.
        const Vector2 position = ReadPoint(in);
        event = InputEvent::Wheel(position, ReadNotches(in));
        break;
    }
    case Kind::NewFrame:
    case Kind::CloseAdvert:
    case Kind::TestersMenu:
        break;
    }
    return event;
}

void WriteEvents(ByteWriter& out, const std::vector<InputEvent>& events) {
    out.Varint(events.size());
    for (const InputEvent& event : events)
        WriteEvent(out, event);
}

// A count that the bytes left could hold, each item taking at least one byte.
size_t ReadCount(ByteReader& in) {
    const uint64_t count = in.Varint();
    if (count > in.left())
        throw Damaged("a count of " + std::to_string(count) + " with " + std::to_string(in.left()) +
                      " bytes left");
    return static_cast<size_t>(count);
}

std::vector<InputEvent> ReadEvents(ByteReader& in) {
    // Sized before any event is read. ReadCount has already refused a count above the bytes left,
    // so a false count of billions throws instead of allocating.
    std::vector<InputEvent> events(ReadCount(in));
    for (InputEvent& event : events)
        event = ReadEvent(in);
    return events;
}

void WriteProfile(ByteWriter& out, const std::vector<Prefs::Entry>& profile) {
    out.Varint(profile.size());
    for (const Prefs::Entry& entry : profile) {
        out.String(entry.key);
        // The type goes between the key and the value, so that ReadProfile knows how to read what
        // comes next.
        out.U8(static_cast<uint8_t>(entry.value.index()));
        if (const int* number = std::get_if<int>(&entry.value))
            out.SignedVarint(*number);
        else if (const float* real = std::get_if<float>(&entry.value))
            out.F32(*real);
        else
            out.String(std::get<std::string>(entry.value));
    }
}

int ReadInt(ByteReader& in) {
    const int64_t number = in.SignedVarint();
    // The varint is 64 bits wide; checking before the cast keeps an out-of-range number from
    // wrapping into a different int.
    if (number < INT32_MIN || number > INT32_MAX)
        throw Damaged("the number " + std::to_string(number));
    return static_cast<int>(number);
}

std::vector<Prefs::Entry> ReadProfile(ByteReader& in) {
    std::vector<Prefs::Entry> profile(ReadCount(in));
    for (Prefs::Entry& entry : profile) {
        entry.key = in.String();
        switch (ReadCode(in, 3, "stored type")) {
        case kInt:
            entry.value = ReadInt(in);
            break;
        case kFloat:
            // The widest finite range: any stored float passes except the infinities and NaN.
            entry.value = ReadFloat(in, -FLT_MAX, FLT_MAX, "a stored number");
            break;
        // ReadCode lets only 0, 1 and 2 through, so what is left here is kString.
        default:
            entry.value = in.String();
            break;
        }
    }
    return profile;
}

// The first reading, then each one's step from the one before: a few bytes each. The
// steps wrap around rather than overflow, whatever a file holds.
int64_t Step(int64_t from, int64_t to) {
    return static_cast<int64_t>(static_cast<uint64_t>(to) - static_cast<uint64_t>(from));
}

// Undoes Step: Stepped(from, Step(from, to)) is `to` again even when the difference wrapped, as
// both work modulo 2^64. Plain signed arithmetic would be undefined behaviour on overflow.
int64_t Stepped(int64_t from, int64_t step) {
    return static_cast<int64_t>(static_cast<uint64_t>(from) + static_cast<uint64_t>(step));
}

// Readings of 1000, 1250 and 1240, say, go out as the steps 1000, 250 and -10. The steps are
// signed because a wall clock can be set back. Both sides start from 0, so the first step is the
// first reading itself.
void WriteClock(ByteWriter& out, const std::vector<int64_t>& readings) {
    out.Varint(readings.size());
    int64_t last = 0;
    for (const int64_t reading : readings) {
        out.SignedVarint(Step(last, reading));
        last = reading;
    }
}

std::vector<int64_t> ReadClock(ByteReader& in) {
    std::vector<int64_t> readings(ReadCount(in));
    int64_t last = 0;
    for (int64_t& reading : readings) {
        // Each reading becomes the base of the next, so one bad step would shift all that follow;
        // the sum is checked rather than the step, which says little alone.
        last = reading = Stepped(last, in.SignedVarint());
        if (!UtcClock::Plausible(UtcClock::TimePoint(std::chrono::nanoseconds(reading))))
            throw Damaged("a clock reading of " + std::to_string(reading) + " ns since 1970");
    }
    return readings;
}

// Exact comparison, with no tolerance: times found equal are not written and the reader repeats
// the earlier ones, so even a tiny difference let through would change the replay.
bool SameTimes(const MatchRecording::Frame& a, float deltaTime, float unscaledDeltaTime) {
    return a.deltaTime == deltaTime && a.unscaledDeltaTime == unscaledDeltaTime;
}

// Says nothing of the times, which SameTimes compares; a frame can join a run only when both hold.
bool Empty(const MatchRecording::Frame& frame) {
    return frame.beforeUpdates.empty() && frame.inUpdates.empty() && !frame.fingerprint;
}

// The window feeds a new frame's event before nearly every frame: it goes in the flags.
bool StartsNewFrame(const std::vector<InputEvent>& events) {
    return !events.empty() && events.front().kind == InputEvent::Kind::NewFrame;
}

// Each frame's times are written only where they differ from the last ones, and stretches of
// frames with nothing new collapse into a run. Take four frames of 1/30 s in both times, the first
// with a new-frame event and the rest empty: the first record has the flags 1 + 32 + 64 = 97 and
// two floats, the second the flag 16 and the count 3.
void WriteFrames(ByteWriter& out, const std::vector<MatchRecording::Frame>& frames) {
    ByteWriter records;
    size_t count = 0;
    MatchRecording::Frame last;
    // The loop header counts records while the body moves i, by one frame or by a whole run; the
    // `continue` still passes through ++count.
    for (size_t i = 0; i < frames.size(); ++count) {
        const MatchRecording::Frame& frame = frames[i];
        if (SameTimes(frame, last.deltaTime, last.unscaledDeltaTime) && Empty(frame)) {
            size_t run = 1;
            while (i + run < frames.size() &&
                   SameTimes(frames[i + run], last.deltaTime, last.unscaledDeltaTime) &&
                   Empty(frames[i + run]))
                ++run;
            // `last` stays as it is after a run, since all its frames have the same times.
            records.U8(kRun);
            records.Varint(run);
            i += run;
            continue;
        }
        const bool newFrame = StartsNewFrame(frame.beforeUpdates);
        // A leading new-frame event is already told by its flag, so it does not count here.
        // [NewFrame] alone gives false and a one-byte record if nothing else changed; [NewFrame,
        // Pointer] gives true and a list of one event.
        const bool before = frame.beforeUpdates.size() > (newFrame ? 1u : 0u);
        const uint8_t flags = (frame.deltaTime != last.deltaTime ? kGameTime : 0) |
                              (frame.unscaledDeltaTime != last.unscaledDeltaTime ? kRealTime : 0) |
                              (newFrame ? kNewFrame : 0) | (before ? kBefore : 0) |
                              (frame.inUpdates.empty() ? 0 : kInUpdates) |
                              (frame.fingerprint ? kFingerprint : 0);
        records.U8(flags);
        if (flags & kGameTime)
            records.F32(frame.deltaTime);
        if (flags & kRealTime)
            records.F32(frame.unscaledDeltaTime);
        // Skips the event that kNewFrame stands for; ReadFrames puts it back at the front, so
        // writing it here as well would double it.
        if (before)
            WriteEvents(records, std::vector<InputEvent>(frame.beforeUpdates.begin() + (newFrame ? 1 : 0),
                                                         frame.beforeUpdates.end()));
        if (flags & kInUpdates)
            WriteEvents(records, frame.inUpdates);
        if (flags & kFingerprint)
            records.U32(*frame.fingerprint);
        last = frame;
        ++i;
    }
    // The number of records, not of frames: 2 for the four frames above. It is known only at the
    // end yet has to come first, which is why the records gather in a writer of their own.
    out.Varint(count);
    out.Raw(records.bytes());
}

std::vector<MatchRecording::Frame> ReadFrames(ByteReader& in) {
    std::vector<MatchRecording::Frame> frames;
    const size_t records = ReadCount(in);
    // Both start at 0, as the writer's blank `last` frame does; a first frame with a game time of
    // 0 therefore has no kGameTime flag and still reads back right.
    float deltaTime = 0, unscaledDeltaTime = 0;
    for (size_t r = 0; r < records; ++r) {
        const uint8_t flags = in.U8();
        // Only bit 128 is unknown. A run must stand alone: 16 passes, 16 + 1 = 17 is refused.
        if (flags & ~kAllFlags || ((flags & kRun) && flags != kRun))
            throw Damaged("a frame with the flags " + std::to_string(flags));
        if (flags & kGameTime)
            deltaTime = ReadFloat(in, 0, kLongestFrame, "a frame time");
        if (flags & kRealTime)
            unscaledDeltaTime = ReadFloat(in, kShortestRealTime, kLongestFrame, "a frame's real time");
        // Real time is never 0 once read, its least value being kShortestRealTime, so 0 means no
        // record so far has set it.
        if (unscaledDeltaTime == 0)
            throw Damaged("a frame before any real time");
        if (flags == kRun) {
            const uint64_t run = in.Varint();
            // Checked before the insert, which would otherwise allocate whatever the varint asks
            // for.
            if (run > kMostFrames - frames.size())
                throw Damaged("more than " + std::to_string(kMostFrames) + " frames");
            frames.insert(frames.end(), static_cast<size_t>(run),
                          MatchRecording::Frame{deltaTime, unscaledDeltaTime, {}, {}, {}});
            continue;
        }
        MatchRecording::Frame frame{deltaTime, unscaledDeltaTime, {}, {}, {}};
        // Goes in before the listed events, restoring the order in which they were fed.
        if (flags & kNewFrame)
            frame.beforeUpdates.push_back(InputEvent::NewFrame());
        if (flags & kBefore) {
            std::vector<InputEvent> events = ReadEvents(in);
            frame.beforeUpdates.insert(frame.beforeUpdates.end(), events.begin(), events.end());
        }
        if (flags & kInUpdates)
            frame.inUpdates = ReadEvents(in);
        if (flags & kFingerprint)
            frame.fingerprint = in.U32();
        frames.push_back(std::move(frame));
    }
    return frames;
}

// Reads in step with Encode. The fields have no names or tags, so one added, dropped or moved on
// one side alone makes all that follow it read wrong.
MatchRecording ReadBody(std::string_view body) {
    ByteReader in(body);
    MatchRecording recording;
    recording.programVersion = in.String();
    recording.contentDigest = in.U64();
    recording.seed = in.U32();
    // A length beyond int is lowered to the largest int rather than refused.
    recording.matchSeconds = static_cast<int>(std::min<uint64_t>(in.Varint(), INT32_MAX));
    recording.complete = ReadBool(in);
    recording.map = in.String();
    recording.screenWidth = ReadSide(in);
    recording.screenHeight = ReadSide(in);
    recording.language = in.String();
    recording.solver = static_cast<PhysicsSettings::Solver>(ReadCode(in, kSolverCount, "solver"));
    // Above zero at the least: FLT_MIN is the smallest normal positive float, so 0 and negative
    // values are refused.
    recording.crowdStiffness = ReadFloat(in, FLT_MIN, 1, "a crowd stiffness");
    recording.rankMemory.firstLoad = ReadBool(in);
    recording.rankMemory.lastLoadXp = ReadInt(in);
    recording.rankMemory.lastRank = ReadInt(in);
    recording.skinsToAnnounce.resize(ReadCount(in));
    for (std::string& id : recording.skinsToAnnounce)
        id = in.String();
    recording.profile = ReadProfile(in);
    recording.clockReadings = ReadClock(in);
    recording.bundleTakes.resize(ReadCount(in));
    for (MatchRecording::BundleTake& take : recording.bundleTakes) {
        const uint64_t frame = in.Varint();
        // Compared with the general limit, as the frames come later in the body and their number
        // is not known yet. The limit also makes the cast to uint32_t lossless.
        if (frame >= kMostFrames)
            throw Damaged("a bundle taken at frame " + std::to_string(frame));
        take.frame = static_cast<uint32_t>(frame);
        take.address = in.String();
        take.arrived = ReadBool(in);
    }
    recording.frames = ReadFrames(in);
    // The last field has been read, so bytes still left mean that the counts or the fields did not
    // match what was written.
    if (in.left() > 0)
        throw Damaged(std::to_string(in.left()) + " bytes after the last frame");
    return recording;
}
} // namespace

std::string MatchRecording::Encode() const {
    ByteWriter body;
    body.String(programVersion);
    body.U64(contentDigest);
    body.U32(seed);
    // A negative length is written as 0, the tuned length. Cast as it is, -1 would become 2^64 -
    // 1, which ReadBody would lower to the largest int of seconds.
    body.Varint(static_cast<uint64_t>(std::max(0, matchSeconds)));
    body.U8(complete);
    body.String(map);
    body.Varint(static_cast<uint64_t>(screenWidth));
    body.Varint(static_cast<uint64_t>(screenHeight));
    body.String(language);
    body.U8(static_cast<uint8_t>(solver));
    body.F32(crowdStiffness);
    body.U8(rankMemory.firstLoad);
    body.SignedVarint(rankMemory.lastLoadXp);
    body.SignedVarint(rankMemory.lastRank);
    body.Varint(skinsToAnnounce.size());
    for (const std::string& id : skinsToAnnounce)
        body.String(id);
    WriteProfile(body, profile);
    WriteClock(body, clockReadings);
    body.Varint(bundleTakes.size());
    for (const BundleTake& take : bundleTakes) {
        body.Varint(take.frame);
        body.String(take.address);
        body.U8(take.arrived);
    }
    WriteFrames(body, frames);

    ByteWriter file;
    file.Raw(Magic);
    file.U16(Format);
    file.U32(static_cast<uint32_t>(body.bytes().size()));
    file.Raw(body.bytes());
    // Taken over the header and the body before it is appended itself, so Decode leaves out the
    // last four bytes when it checks.
    file.U32(Checksum::Crc32(file.bytes()));
    return file.Take();
}

MatchRecording MatchRecording::Decode(std::string_view bytes, const std::string& label) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, Magic.size()) != Magic)
        throw RecordingError(label + ": not a match recording");
    ByteReader header(bytes.substr(Magic.size(), kHeaderSize - Magic.size()));
    const uint16_t format = header.U16();
    const uint32_t bodySize = header.U32();
    // A body of 100 bytes makes a file of 14 + 100 + 4 = 118. The sum is used only once bodySize
    // has passed the limit below.
    const size_t whole = kHeaderSize + static_cast<size_t>(bodySize) + kChecksumSize;
    if (bodySize > kLargestBody)
        throw RecordingError(label + ": damaged: it claims " + std::to_string(bodySize) + " bytes");
    if (bytes.size() < whole)
        throw RecordingError(label + ": truncated: " + std::to_string(bytes.size()) + " of " +
                             std::to_string(whole) + " bytes");
    if (bytes.size() > whole)
        throw RecordingError(label + ": damaged: " + std::to_string(bytes.size() - whole) +
                             " bytes after its end");
    // The sizes have matched exactly by now, so the last four bytes are the checksum.
    ByteReader checksum(bytes.substr(whole - kChecksumSize));
    if (checksum.U32() != Checksum::Crc32(bytes.substr(0, whole - kChecksumSize)))
        throw RecordingError(label + ": damaged: its checksum does not match");
    // Comes after the checksum so that a changed format field is reported as damage, and only an
    // intact file as one of another format. For that, every format has to keep this header and
    // checksum.
    if (format != Format)
        throw RecordingError(label + ": recording format " + std::to_string(format) +
                             "; this build reads format " + std::to_string(Format));
    try {
        // Only the body's own bytes go in, so a reader that runs past its end meets Exhausted
        // instead of taking the checksum for data.
        return ReadBody(bytes.substr(kHeaderSize, bodySize));
    } catch (const ByteReader::Exhausted& problem) {
        throw RecordingError(label + ": damaged: " + problem.what());
    } catch (const Damaged& problem) {
        throw RecordingError(label + ": damaged: " + problem.what());
    }
}

bool MatchRecording::Save(const std::string& path, std::string& problem) const {
    // Empty means that the path will do; a bad one is reported before any encoding is done.
    problem = OutputPathProblem(path);
    if (!problem.empty())
        return false;
    return AtomicFile::Write(path, Encode(), problem);
}

MatchRecording MatchRecording::Load(const std::string& path) {
    std::error_code error;
    // The overload with an error code returns false where the other would throw, so a failed
    // lookup also ends in a RecordingError.
    if (!std::filesystem::is_regular_file(path, error))
        throw RecordingError(path + ": " +
                             (std::filesystem::exists(path, error) ? "not a file" : "no such file"));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Catches a file that could not be opened. An empty one gets past, as it sets the fail bit on
    // `bytes` and not on `in`; Decode then refuses it for being shorter than a header.
    if (!in)
        throw RecordingError(path + ": cannot read it: " + std::strerror(errno));
    return Decode(bytes.str(), path);
}
