/*
 * Checks the binary format of a recorded match: that it survives a round trip, that repeated
 * frames stay compact, and that bad bytes are refused with a telling message. Small builders write
 * bodies field by field, layered from the match conditions up to single frame records, and Sealed
 * wraps them in a valid header and checksum. That lets a wrong value reach the check meant for it
 * instead of failing at the checksum. The builders must write fields in the order and width the
 * decoder reads them. The last test covers saving to and loading from disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/devtools/MatchRecording.h"
#include "game/devtools/RecordingError.h"
#include "platform/core/ByteWriter.h"
#include "platform/core/Checksum.h"
#include "platform/input/KeyCode.h"
#include "tests/core/TempFolder.h"

using ::testing::HasSubstr;

namespace {
constexpr float kStep = 1.0f / 30.0f;

// Every kind of input, every stored type, runs of quiet frames and a frame time that
// changes, as a window match has them.
MatchRecording Sample() {
    MatchRecording recording;
    recording.programVersion = "1.2.3+abc";
    recording.contentDigest = 0x0123456789abcdefull;
    // Above the largest signed 32-bit value, so a seed passed through a signed type on the way
    // would show.
    recording.seed = 4000000000u;
    recording.matchSeconds = 20;
    recording.complete = true;
    recording.map = "Harbour";
    recording.screenWidth = 540;
    recording.screenHeight = 960;
    recording.language = "Korean";
    recording.solver = PhysicsSettings::Solver::Box2D;
    recording.crowdStiffness = 0.35f;
    recording.rankMemory = {false, 45, 2};
    recording.skinsToAnnounce = {"CAT", "KING"};
    // One entry for each stored type: text with a letter outside ASCII, a negative integer and a
    // float.
    recording.profile = {{"NAME", std::string("Zoë")}, {"XP", -7}, {"ZOOM", 0.25f}};
    // The third reading is earlier than the second, as when the system clock is set back, so the
    // format must keep steps in both directions.
    recording.clockReadings = {1766588400123456789, 1766588400156789012, 1766588399000000000};
    recording.bundleTakes = {{1, "file://bundles/Harbour.v1", true},
                             {40, "http://127.0.0.1:9/Oldtown.v1", false}};
    // The fields are the game time, the real time, the inputs before the updates, the inputs
    // during them, and the fingerprint. The two times differ here so that swapping them would be
    // noticed.
    recording.frames.push_back(
        {kStep,
         0.05f,
         {InputEvent::NewFrame(), InputEvent::Pointer({1.5f, -2}, true),
          InputEvent::Key(static_cast<int>(KeyCode::W), true), InputEvent::FieldKey(1),
          InputEvent::Text("名前"), InputEvent::Gamepad({0.25f, -1}), InputEvent::Focus(false),
          InputEvent::ScreenSize(960, 540), InputEvent::Wheel({270, 400}, -2)},
         {InputEvent::Stick({0.6f, 0.8f}), InputEvent::InterfacePress({10, 20}),
          InputEvent::InterfaceRelease({10, 20}), InputEvent::CloseAdvert(), InputEvent::TestersMenu()},
         0xdeadbeefu});
    // These take indexes 1 to 100 and keep the first frame's times, so they differ from it just in
    // having no input and no fingerprint.
    for (int i = 0; i < 100; ++i)
        recording.frames.push_back({kStep, 0.05f, {}, {}, {}});
    // The real time changes while the game time stays, then the next frame changes it again and
    // carries a fingerprint without input. The last one is quiet, so a run also begins after a
    // fingerprint.
    recording.frames.push_back({kStep, 0.04f, {InputEvent::NewFrame()}, {}, {}});
    recording.frames.push_back({kStep, kStep, {}, {}, 7u});
    recording.frames.push_back({kStep, kStep, {}, {}, {}});
    return recording;
}

// Turns the outcome of decoding into text: the error's message, or "accepted" when nothing was
// thrown. This lets refusals and successes share one table. An exception of another type passes
// through and fails the test.
std::string Refusal(const std::string& bytes) {
    try {
        MatchRecording::Decode(bytes, "match.thr");
    } catch (const RecordingError& problem) {
        return problem.what();
    }
    return "accepted";
}

// A file around a body, sealed with a good checksum, as something else could make it.
std::string Sealed(const ByteWriter& body, uint16_t format = MatchRecording::Format) {
    ByteWriter file;
    file.Raw(MatchRecording::Magic);
    file.U16(format);
    file.U32(static_cast<uint32_t>(body.bytes().size()));
    file.Raw(body.bytes());
    file.U32(Checksum::Crc32(file.bytes()));
    return file.Take();
}

// The conditions of a match up to its stored profile, stepped by that solver and stiffness.
ByteWriter Conditions(uint8_t solver = 1, float stiffness = 0.2f) {
    ByteWriter body;
    body.String("1.2.3+abc");
    body.U64(1);
    body.U32(7);
    body.Varint(0);
    body.U8(1);
    body.String(""); // the stored map
    body.Varint(540);
    body.Varint(960);
    body.String("English");
    body.U8(solver);
    body.F32(stiffness);
    body.U8(1);     // the rank manager's first home screen
    body.Varint(0); // its experience
    body.Varint(0); // and rank at the last one
    body.Varint(0); // no skin to announce
    return body;
}

// The conditions with no profile, then the frame records' count.
ByteWriter BodyWithFrames(uint64_t records, ByteWriter body = Conditions()) {
    body.Varint(0); // no stored entry
    body.Varint(0); // no clock reading
    body.Varint(0); // no bundle taken
    body.Varint(records);
    return body;
}

// One frame record with its game and real times, and the flags of what follows them.
ByteWriter TimedFrame(float deltaTime, float realTime, uint8_t flags = 0, uint64_t records = 1) {
    ByteWriter body = BodyWithFrames(records);
    // Bits 1 and 64 announce the two times that follow, and the caller's flags add what comes
    // after them.
    body.U8(static_cast<uint8_t>(1 | 64 | flags));
    body.F32(deltaTime);
    body.F32(realTime);
    return body;
}

ByteWriter UnknownInput() {
    ByteWriter body = TimedFrame(1.0f / 30, 1.0f / 30, 2); // events before the updates
    body.Varint(1);
    // The body ends right after the kind, with no payload, because an unknown kind has to be
    // refused before anything more is read for it.
    body.U8(99);
    return body;
}

ByteWriter EndlessRun() {
    ByteWriter body = TimedFrame(1.0f / 30, 1.0f / 30, 0, 2);
    // The first record gives the times and this second one repeats a quiet frame 2^40 times, over
    // a trillion. A few bytes could thus ask for more memory than exists, so the length of a run
    // has to be limited.
    body.U8(16);
    body.Varint(uint64_t{1} << 40);
    return body;
}

// A pointer event at (x, 0) before the updates.
ByteWriter PointerAt(float x) {
    ByteWriter body = TimedFrame(1.0f / 30, 1.0f / 30, 2);
    body.Varint(1);
    body.U8(static_cast<uint8_t>(InputEvent::Kind::Pointer));
    body.F32(x);
    body.F32(0);
    body.U8(1);
    return body;
}

// The conditions with one stored float and one clock reading, and no frame.
ByteWriter BodyWith(float stored, int64_t reading) {
    ByteWriter body = Conditions();
    body.Varint(1); // one stored entry
    body.String("volume");
    body.U8(1); // a float
    body.F32(stored);
    body.Varint(1); // one clock reading
    // Written signed so that a reading before 1970 can be expressed and reach its check.
    body.SignedVarint(reading);
    body.Varint(0); // no bundle taken
    body.Varint(0);
    return body;
}

TEST(MatchRecordingTest, WhatIsWrittenReadsBackTheSameAndSmall) {
    const MatchRecording recording = Sample();
    const std::string bytes = recording.Encode();
    EXPECT_EQ(MatchRecording::Decode(bytes, "match.thr"), recording);
    // A hundred quiet frames in a row take no more room than one.
    MatchRecording fewer = recording;
    // Removes indexes 2 to 100, which leaves one quiet frame of the hundred. The sizes match
    // because a run is stored as a count, and both 1 and 100 fit in a single varint byte.
    fewer.frames.erase(fewer.frames.begin() + 2, fewer.frames.begin() + 101);
    EXPECT_EQ(bytes.size(), fewer.Encode().size());
}

// The header (8 magic, 2 format, 4 length) is 14 bytes; the checksum is the last 4.
TEST(MatchRecordingTest, DamagedFilesAreRefusedWithWhatIsWrong) {
    const std::string good = Sample().Encode();
    std::string flipped = good;
    // The middle of the file lies in the body, so the header still reads well and the checksum is
    // what catches the change.
    flipped[good.size() / 2] ^= 0x10;
    std::string lengthChanged = good;
    // Offset 10 is the first byte of the length, after 8 bytes of magic and 2 of format. The new
    // length may be larger or smaller, so the file can look truncated or too long, and the case
    // expects no more than the file's name.
    lengthChanged[10] ^= 0x01;
    // Each message is a part of the expected text, cut before any number whose printed form may
    // vary. The "accepted" rows show that the builders produce valid bodies, so the refusals come
    // from the changed value. A cut at 12 bytes falls inside the header and reads as a foreign
    // file, while later cuts count as truncated.
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"one byte flipped", flipped, "match.thr: damaged: its checksum does not match"},
        {"cut in the body", good.substr(0, good.size() - 30), "match.thr: truncated: "},
        {"cut in the checksum", good.substr(0, good.size() - 1), "match.thr: truncated: "},
        {"cut in the header", good.substr(0, 12), "match.thr: not a match recording"},
        {"empty", "", "match.thr: not a match recording"},
        {"bytes after it", good + "x", "match.thr: damaged: 1 bytes after its end"},
        {"its length changed", lengthChanged, "match.thr: "},
        {"another file", std::string(100, 'a'), "match.thr: not a match recording"},
        {"the format before", Sealed(BodyWithFrames(0), 4),
         "match.thr: recording format 4; this build reads format 5"},
        {"an unknown solver", Sealed(BodyWithFrames(0, Conditions(2))), "match.thr: damaged: no solver 2"},
        {"no stiffness", Sealed(BodyWithFrames(0, Conditions(1, 0))),
         "match.thr: damaged: a crowd stiffness of"},
        {"a stiffness not a number", Sealed(BodyWithFrames(0, Conditions(1, NAN))),
         "match.thr: damaged: a crowd stiffness of"},
        {"a stiffness above 1", Sealed(BodyWithFrames(0, Conditions(0, 1.5f))),
         "match.thr: damaged: a crowd stiffness of"},
        {"an empty match", Sealed(BodyWithFrames(0)), "accepted"},
        {"an unknown input", Sealed(UnknownInput()), "match.thr: damaged: no input of kind 99"},
        {"an endless run of frames", Sealed(EndlessRun()), "match.thr: damaged: more than"},
        {"frames it does not hold", Sealed(BodyWithFrames(5)), "match.thr: damaged: a count of 5"},
        // Every value is checked before the game uses it.
        {"a frame time not a number", Sealed(TimedFrame(NAN, 1.0f / 30)),
         "match.thr: damaged: a frame time of"},
        {"an endless frame time", Sealed(TimedFrame(INFINITY, 1.0f / 30)),
         "match.thr: damaged: a frame time of"},
        {"a frame of 150 s", Sealed(TimedFrame(1.0f / 30, 150)),
         "match.thr: damaged: a frame's real time of"},
        {"a frame in no real time", Sealed(TimedFrame(1.0f / 30, 0)),
         "match.thr: damaged: a frame's real time of"},
        {"a negative frame time", Sealed(TimedFrame(-1, 1.0f / 30)), "match.thr: damaged: a frame time of"},
        {"frames before their times", Sealed([] {
             // A run of ten frames as the very first record has no earlier times to repeat.
             ByteWriter body = BodyWithFrames(1);
             body.U8(16);
             body.Varint(10);
             return body;
         }()),
         "match.thr: damaged: a frame before any real time"},
        {"a pointer at no number", Sealed(PointerAt(NAN)), "match.thr: damaged: a position of"},
        {"a pointer far off", Sealed(PointerAt(1e30f)), "match.thr: damaged: a position of"},
        {"a stored number not a number", Sealed(BodyWith(NAN, 0)), "match.thr: damaged: a stored number of"},
        {"a clock reading before 1970", Sealed(BodyWith(1, -1)), "match.thr: damaged: a clock reading of -1"},
        {"a clock reading in 2262", Sealed(BodyWith(1, INT64_MAX - 10)),
         "match.thr: damaged: a clock reading of"},
        {"plausible values", Sealed(BodyWith(0.5f, 1'700'000'000'000'000'000)), "accepted"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(Refusal(c.bytes), HasSubstr(c.message)) << c.what;
}

TEST(MatchRecordingTest, FilesAreWrittenWholeOrNotAtAll) {
    const TempFolder folder{"throngs-recording"};
    const std::string path = (folder / "match.thr").string();
    std::string problem;
    // Loading the file back must give an equal recording, and no ".part" file may remain beside it
    // after a successful save.
    ASSERT_TRUE(Sample().Save(path, problem)) << problem;
    EXPECT_EQ(MatchRecording::Load(path), Sample());
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    // The parent folder does not exist. Save reports this by returning false and filling in the
    // problem, whereas Load throws a RecordingError.
    EXPECT_FALSE(Sample().Save((folder / "missing" / "match.thr").string(), problem));
    EXPECT_THAT(problem, HasSubstr("cannot write"));
    EXPECT_THAT(Refusal(""), HasSubstr("not a match recording"));
    try {
        MatchRecording::Load((folder / "none.thr").string());
        // Reached just when Load returns without throwing; otherwise a missing error would let the
        // test pass unnoticed.
        ADD_FAILURE() << "a missing file was read";
    } catch (const RecordingError& error) {
        EXPECT_THAT(error.what(), HasSubstr("none.thr: no such file"));
    }
}
} // namespace
