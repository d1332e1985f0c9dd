/*
 * Turns the command line into an Options value by way of one table, kOptions, whose rows hold an
 * option's name, help, handler and the kinds of run it fits. ParseOptions finds the row for each
 * argument and has its handler check and store the value; once all are stored, it asks Conflict
 * whether each option fits the run they add up to. BuildUsage and ManPage print from the same
 * rows, so a new option shows up in both. Nothing is printed here: a failure goes back to the
 * caller as a message.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "game/content/Tunables.h"
#include "game/devtools/AutopilotSteering.h"

namespace {
// The whole text has to be the number. std::from_chars skips no spaces and takes no plus sign, and
// the test on end refuses leftovers, such as the x in "12x". Empty and out-of-range text fails
// too, as does a minus sign for an unsigned T. With leftovers, out has been written by then, so
// its value means nothing after a false result.
template <class T> bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// std::from_chars also reads "inf" and "nan", which the finiteness test turns away.
bool ParseSeconds(std::string_view text, float& seconds) {
    return ParseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0;
}

// An option's handler applies its value to the options. On a bad value it returns what
// the option takes ("a whole number from 1"), which the error message quotes; null when
// the value is good.
using Handler = const char* (*)(std::string_view value, Options& options);

// Where an option can work. The game takes every option but the content check's; the
// demonstration scene, the content check, the icon capture and a replay take only those
// marked for them;
// each loop (window, headless) takes only those marked for it. kPlayed: a headless run
// takes it only with --autoplay or --replay, as nobody else would press Play.
enum Scope : unsigned {
    // kDemo and kReplay only let an option past the test for that mode; it needs the bit of the
    // running loop as well. So --frames, with kDemo, kHeadless and kReplay, works in a headless
    // demonstration and not in a window. kCheck and kCapture settle it alone.
    kDemo = 1 << 0,
    kCheck = 1 << 1,
    kWindow = 1 << 2,
    kHeadless = 1 << 3,
    kPlayed = 1 << 4,
    kAutopilot = 1 << 5, // only with --autoplay, in either loop
    kReplay = 1 << 6,
    kCapture = 1 << 7,
    kEdit = 1 << 8,
};
constexpr unsigned kLoops = kWindow | kHeadless;
constexpr unsigned kAnyRun = kDemo | kLoops; // the game or the demonstration, either loop
constexpr unsigned kAnywhere = kAnyRun | kCheck | kCapture;

struct OptionRow {
    std::string_view flag;
    const char* argument; // null for a switch, which takes no value
    const char* help;     // lines after the first are indented under it in the usage
    Handler handler;
    unsigned scope; // Scope bits
};

// The field is a template argument, so each switch gets a plain function of its own that fits
// Handler, a pointer with no room for state. The value is empty for a switch and ignored.
template <bool Options::*Field> const char* Switch(std::string_view, Options& options) {
    options.*Field = true;
    return nullptr;
}

// Negative counts have to fail, since ParseOptions reads frames below 0 as none given; 0 passes.
const char* Frames(std::string_view text, Options& options) {
    return ParseNumber(text, options.frames) && options.frames >= 0 ? nullptr : "a whole number of frames";
}

const char* Seed(std::string_view text, Options& options) {
    // Unsigned, so "-1" is refused and does not wrap round to a large seed.
    unsigned seed = 0;
    if (!ParseNumber(text, seed))
        return "a whole number";
    options.seed = seed;
    return nullptr;
}

// An empty name would quietly stand for the current or the default folder.
const char* Folder(std::string_view text, std::string& folder) {
    if (text.empty())
        return "a folder name";
    folder = std::string(text);
    return nullptr;
}

const char* DataDir(std::string_view text, Options& options) {
    return Folder(text, options.dataDir);
}

const char* ContentDir(std::string_view text, Options& options) {
    return Folder(text, options.contentDir);
}

// A whole number from 1 (matches, seconds).
template <class T> const char* Count(std::string_view text, T& out) {
    // Read into a local first, so out changes only when the number is good.
    int number = 0;
    if (!ParseNumber(text, number) || number < 1)
        return "a whole number from 1";
    out = number;
    return nullptr;
}

// ParseOptions reads 0 matches as none asked for, so it matters that Count starts at 1.
const char* Matches(std::string_view text, Options& options) {
    return Count(text, options.matches);
}

// Within the match length's range in the table of tunables.
const char* MatchSeconds(std::string_view text, Options& options) {
    // The name has to be in the table, as the result is dereferenced at once. The limits come from
    // there, but the message below and the option's help spell them out, so a new range has to be
    // written in both.
    const Tunable& length = *Tunables::Find("GameTimerDuration");
    int seconds = 0;
    if (!ParseNumber(text, seconds) || seconds < length.min || seconds > length.max)
        return "a whole number from 1 to 3600";
    options.matchSeconds = seconds;
    return nullptr;
}

const char* AutoplayStyle(std::string_view text, Options& options) {
    using Style = AutopilotSteering::Style;
    if (text == "careful")
        options.autoplayStyle = Style::Careful;
    else if (text == "hunter")
        options.autoplayStyle = Style::Hunter;
    else if (text == "reckless")
        options.autoplayStyle = Style::Reckless;
    else
        return "careful, hunter or reckless";
    return nullptr;
}

const char* Record(std::string_view text, Options& options) {
    // The comma stores the path and then yields null, the sign of success.
    return text.empty() ? "a file name" : (options.recordPath = std::string(text), nullptr);
}

// Conflict knows a replay by replayPath not being empty, so an empty name has to fail here or the
// run would pass for an ordinary game.
const char* Replay(std::string_view text, Options& options) {
    return text.empty() ? "a file name" : (options.replayPath = std::string(text), nullptr);
}

const char* Stats(std::string_view text, Options& options) {
    options.statsJson = text == "json";
    return options.statsJson ? nullptr : "json";
}

// "540x960": both sides whole numbers of points, within what a window can be.
const char* WindowSize(std::string_view text, Options& options) {
    // In "540x960" the x is at 3, which leaves "540" and "960"; "540x960x2" fails on its second
    // part, "960x2". The numbers go straight into the options, even if a later test fails, but
    // ParseOptions then returns no options at all.
    const size_t x = text.find('x');
    int& width = options.windowWidth;
    int& height = options.windowHeight;
    const bool good = x != std::string_view::npos && ParseNumber(text.substr(0, x), width) &&
                      ParseNumber(text.substr(x + 1), height) && width >= 64 && height >= 64 &&
                      width <= 16384 && height <= 16384;
    options.windowGiven = good;
    return good ? nullptr : "WIDTHxHEIGHT in points (64 to 16384 each)";
}

// "SECONDS:FILE.png".
const char* Screenshot(std::string_view text, Options& options) {
    // The first colon divides the text, so the file name may hold more of them: "2.5:a:b.png" is
    // 2.5 seconds and "a:b.png". The test for npos comes first because npos + 1 wraps to 0. "3:"
    // fails for want of a name, ":a.png" for want of a number.
    const size_t colon = text.find(':');
    Options::Screenshot screenshot;
    if (colon == std::string_view::npos || colon + 1 >= text.size() ||
        !ParseSeconds(text.substr(0, colon), screenshot.seconds))
        return "SECONDS:FILE.png";
    screenshot.path = std::string(text.substr(colon + 1));
    // Each use adds a picture, whereas an option with a single value keeps the last one given.
    options.screenshots.push_back(std::move(screenshot));
    return nullptr;
}

// The folder's name also switches the mode on: Conflict takes a name that is not empty as an icon
// capture.
const char* CaptureSkinIcons(std::string_view text, Options& options) {
    return Folder(text, options.captureSkinIconsDir);
}

const char* MapName(std::string_view text, Options& options) {
    options.map = std::string(text);
    return options.map.empty() ? "a map's name" : nullptr;
}

const char* AutoplayMap(std::string_view text, Options& options) {
    options.autoplayMap = std::string(text);
    return options.autoplayMap.empty() ? "a map's name" : nullptr;
}

// As with --replay, a name that is not empty is what marks the run, here as the editor's.
const char* EditMap(std::string_view text, Options& options) {
    options.editMap = std::string(text);
    return options.editMap.empty() ? "a map's name or a template file" : nullptr;
}

const char* EditScript(std::string_view text, Options& options) {
    options.editScript = std::string(text);
    return options.editScript.empty() ? "a file name" : nullptr;
}

const char* Watchdog(std::string_view text, Options& options) {
    float seconds = 0;
    // ParseSeconds lets 0 through, which --quit-after accepts and a time limit for a frame cannot.
    if (!ParseSeconds(text, seconds) || seconds <= 0)
        return "a number of seconds above 0";
    options.watchdogSeconds = seconds;
    return nullptr;
}

const char* PhysicsSolver(std::string_view text, Options& options) {
    using Solver = PhysicsSettings::Solver;
    if (text == "box2d")
        options.physics = Solver::Box2D;
    else if (text == "crowd")
        options.physics = Solver::Crowd;
    else
        return "box2d or crowd";
    return nullptr;
}

const char* CrowdStiffness(std::string_view text, Options& options) {
    float stiffness = 0;
    // Written as a negated range so that "nan" fails: no comparison with it is true, and a test
    // for values outside the range would let it pass.
    if (!ParseNumber(text, stiffness) || !(stiffness > 0 && stiffness <= 1))
        return "a number above 0, at most 1";
    options.crowdStiffness = stiffness;
    return nullptr;
}

const char* QuitAfter(std::string_view text, Options& options) {
    float seconds = 0;
    if (!ParseSeconds(text, seconds))
        return "a number of seconds";
    options.quitAfter = seconds;
    return nullptr;
}

// Every option, in the order the usage lists them (the README's order).
const OptionRow kOptions[] = {
    {"--headless", nullptr, "run without a window at a fixed 1/30 s frame", Switch<&Options::headless>,
     kAnyRun | kReplay | kEdit},
    {"--autoplay", nullptr,
     "the autopilot plays: closes the home screen's pop-ups, taps Play, steers,\n"
     "taps through the end screens",
     Switch<&Options::autoplay>, kLoops},
    {"--autoplay-style", "careful|hunter|reckless",
     "how the autopilot steers: careful (the default) plays to win; for\n"
     "tests, hunter runs at smaller crowds (kills), reckless at larger ones\n"
     "(the player's death)",
     AutoplayStyle, kLoops | kAutopilot},
    {"--autoplay-map", "NAME",
     "on the first home screen the autopilot changes to the catalogue's map\n"
     "NAME (or the name the map screen shows) on the map screen, in place,\n"
     "scrolling the list to it, before it plays",
     AutoplayMap, kLoops | kAutopilot},
    {"--matches", "N",
     "stop after N finished matches (headless: needs --autoplay;\n"
     "headless --autoplay without --frames or --quit-after plays 1)",
     Matches, kLoops | kPlayed},
    {"--stats", "json", "print one JSON line of results and timings per finished match", Stats,
     kLoops | kPlayed | kReplay},
    {"--match-seconds", "N",
     "matches last N seconds (1 to 3600) instead of the tuned length (short soak runs)", MatchSeconds,
     kLoops | kPlayed},
    {"--record", "FILE", "write each match to FILE as it ends, to be replayed with --replay", Record,
     kLoops | kPlayed},
    {"--replay", "FILE",
     "play the match recorded in FILE again: headless as fast as it goes,\n"
     "in the window at its pace (the recording holds the seed and progress)",
     Replay, kLoops | kReplay},
    {"--frames", "N", "stop after N frames (headless only)", Frames, kDemo | kHeadless | kReplay},
    {"--watchdog", "SECONDS",
     "end a headless run whose frame takes longer than SECONDS (default 30)\n"
     "with one line naming it, exit status 3",
     Watchdog, kDemo | kHeadless | kReplay},
    {"--seed", "N", "seed the random generator (reproducible runs)", Seed, kAnyRun},
    {"--map", "NAME", "play on the catalogue's map NAME (maps.json) instead of the stored choice", MapName,
     kLoops},
    {"--physics", "box2d|crowd",
     "who steps the units: the crowd solver (the default) or Box2D; the\n"
     "same game either way, in other positions (a replay uses the recording's)",
     PhysicsSolver, kAnyRun},
    {"--crowd-stiffness", "X",
     "the crowd solver's share of an overlap undone each step (0 to 1,\n"
     "default 0.2): higher packs crowds tighter and pushes harder",
     CrowdStiffness, kAnyRun},
    {"--data-dir", "DIR", "keep the player's progress in DIR/throngs.db", DataDir, kAnyRun | kEdit},
    {"--content", "DIR",
     "read the game's content from DIR (default: share/throngs beside the\n"
     "installed program's folder, else the source tree's content/)",
     ContentDir, kAnywhere | kReplay | kEdit},
    {"--check-content", nullptr, "validate every content file, print \"content ok\" or the problems",
     Switch<&Options::checkContent>, kCheck},
    {"--capture-skin-icons", "DIR",
     "render each skin's 256x256 icon into DIR/<skin id>.png and stop\n"
     "(needs a display: a window draws them)",
     CaptureSkinIcons, kCapture},
    {"--window", "WxH", "window size in points (default: as the last run left it, first 540x960)", WindowSize,
     kDemo | kWindow | kReplay | kEdit},
    {"--screenshot", "SECONDS:FILE.png", "write the window's frame at that game time (repeatable)",
     Screenshot, kDemo | kWindow | kReplay | kEdit},
    {"--quit-after", "SECONDS", "end the run at that game time", QuitAfter, kAnyRun | kReplay | kEdit},
    {"--print-fps", nullptr, "print the average frame rate when the window closes",
     Switch<&Options::printFps>, kDemo | kWindow | kReplay},
    {"--fixed-step", nullptr,
     "the window steps the game 1/30 s a frame, as headless runs do:\n"
     "a seeded window run replays the headless one (screenshot tests)",
     Switch<&Options::fixedStep>, kWindow},
    {"--demo", nullptr, "show the renderer's demonstration scene", Switch<&Options::demo>, kAnyRun},
    {"--edit-map", "NAME",
     "open the map editor on NAME: the catalogue's map, the work saved under\n"
     "that name, a template file (NAME.json) or a new map",
     EditMap, kEdit},
    {"--edit-script", "FILE",
     "run the editor commands in FILE as the editor opens (with --headless,\n"
     "all at once, then exit: 1 when one is refused)",
     EditScript, kEdit},
    {"--verbose", nullptr, "print console information lines", Switch<&Options::verbose>,
     kAnywhere | kReplay | kEdit},
    {"--help", nullptr, "show this text", Switch<&Options::help>, kAnywhere | kReplay | kEdit},
};

// Why an option given cannot work in the run the others ask for; empty when it can.
std::string Conflict(const OptionRow& row, const Options& options) {
    // The order of the tests matters. The content check, the editor and the icon capture come
    // first and return their own verdict; the demonstration, the autopilot and a replay only
    // refuse, and what they let by goes on to the tests for the loop. The first reason found is
    // the one reported, so with --check-content on, --demo is told about that and nothing else.
    const std::string flag(row.flag);
    if (options.checkContent)
        return row.scope & kCheck ? "" : flag + " cannot go with --check-content, which runs no game";
    if (!options.editMap.empty()) {
        if (!(row.scope & kEdit))
            return flag + " cannot go with --edit-map, which opens the editor";
        // Refuses what only a window can do, such as --screenshot. The test for kHeadless spares
        // options marked for both loops, such as --data-dir, and --edit-script passes as it has
        // neither bit.
        if (options.headless && (row.scope & kWindow) && !(row.scope & kHeadless))
            return flag + " cannot go with --headless, which has no window";
        return "";
    }
    // An equality, not a bit test: options that the editor shares with other runs carry more bits
    // and go on. --edit-map never gets here, as its handler refuses an empty name and the branch
    // above then returns.
    if (row.scope == kEdit)
        return flag + " needs --edit-map: it is the editor's";
    if (!options.captureSkinIconsDir.empty())
        return row.scope & kCapture
                   ? ""
                   : flag + " cannot go with --capture-skin-icons, which draws icons and plays no game";
    if (options.demo && !(row.scope & kDemo))
        return flag + " cannot go with --demo: the demonstration scene plays no match";
    // Comes before the test for a replay, so --autoplay-style with --replay alone is told that it
    // needs --autoplay; once that is added, the replay refuses both.
    if (row.scope & kAutopilot && !options.autoplay)
        return flag + " needs --autoplay: it tells the autopilot what to do";
    if (!options.replayPath.empty() && !(row.scope & kReplay))
        return flag + " cannot go with --replay: the recording holds the match, its seed and progress";
    // In a window somebody can press Play, so kPlayed asks for nothing there and this return comes
    // before its test.
    if (!options.headless)
        return row.scope & kWindow ? "" : flag + " needs --headless; the window stops at --quit-after";
    if (!(row.scope & kHeadless))
        return flag + " cannot go with --headless, which has no window";
    // Of the kPlayed options only --stats is also marked kReplay, so it is the only one that a
    // headless replay brings this far, and the recording stands in for the player.
    if (row.scope & kPlayed && !options.autoplay && options.replayPath.empty())
        return flag + " needs --autoplay in a headless run: nobody would press Play";
    return "";
}

// The whole argument has to match a name, so "--seed=5" is unknown: a value comes as an argument
// of its own. The row found belongs to the constant table, so the pointer stays good.
const OptionRow* FindOption(std::string_view flag) {
    if (flag == "-h") // the short form people type first
        flag = "--help";
    for (const OptionRow& row : kOptions)
        if (row.flag == flag)
            return &row;
    return nullptr;
}

// Help starts at column 21, with at least two spaces before it. "  --match-seconds N" has 19
// characters and just fits on the line; a longer name gets a line to itself. Line breaks inside a
// help text are followed by the same indent.
std::string BuildUsage() {
    constexpr size_t kHelpColumn = 21;
    const std::string indent(kHelpColumn, ' ');
    std::string usage = "usage: throngs [options]\n";
    for (const OptionRow& row : kOptions) {
        std::string name = "  " + std::string(row.flag);
        if (row.argument)
            name += std::string(" ") + row.argument;
        // A long name puts its help on the next line.
        usage += name.size() + 2 <= kHelpColumn ? name + std::string(kHelpColumn - name.size(), ' ')
                                                : name + "\n" + indent;
        for (const char* c = row.help; *c; ++c)
            usage += *c == '\n' ? "\n" + indent : std::string(1, *c);
        usage += '\n';
    }
    return usage;
}

// roff reads a leading dot or quote as a request, and a plain hyphen may become a dash.
std::string RoffText(std::string_view text) {
    // "--seed" becomes "\-\-seed". Line breaks turn into spaces, so the text stays on one line and
    // only its first character can be taken for a request; the \& put before that one prints
    // nothing.
    std::string roff;
    for (const char c : text) {
        if (c == '-' || c == '\\')
            roff += '\\';
        roff += c == '\n' ? ' ' : c;
    }
    if (!roff.empty() && (roff[0] == '.' || roff[0] == '\''))
        roff = "\\&" + roff;
    return roff;
}
} // namespace

// The options come from the table, in its order, each as a .TP entry with the name in bold and the
// argument in italics. The description, keys and files are written out by hand and have to be kept
// in step with the game.
std::string ManPage() {
    std::string page =
        ".TH THRONGS 6\n"
        ".SH NAME\nthrongs \\- a crowd arcade game\n"
        ".SH SYNOPSIS\n.B throngs\n[\\fIoptions\\fR]\n"
        ".SH DESCRIPTION\n"
        "Steer the leader of a crowd through a city seen from above: grey pedestrians who touch "
        "your crowd join it, a larger crowd takes over the members of a smaller one it bumps into, "
        "and a leader left alone dies. Nine bots race you for the biggest crowd before the clock "
        "runs out.\n"
        ".SH OPTIONS\n";
    for (const OptionRow& row : kOptions) {
        page.append(".TP\n.B ").append(RoffText(row.flag));
        if (row.argument)
            page.append(" \\fI").append(RoffText(row.argument)).append("\\fR");
        page.append("\n").append(RoffText(row.help)).append("\n");
    }
    page +=
        ".SH KEYS\n"
        "Arrow keys or WASD steer, as do a drag and a gamepad's left stick; Escape or the gamepad's Start "
        "pauses a match (on the home screen it asks before quitting); F11 or Alt+Enter switches full "
        "screen; N and M switch the sound effects and the music; F3 shows the frame rates.\n"
        ".SH FILES\n"
        ".TP\n.I $XDG_DATA_HOME/throngs/throngs.db\n"
        "the player's progress and settings (by default under ~/.local/share)\n"
        ".TP\n.I $XDG_CACHE_HOME/throngs\n"
        "downloaded maps (by default under ~/.cache)\n";
    return page;
}

const std::string& Usage() {
    // Built on the first call and kept, so the reference returned stays good for later calls.
    static const std::string usage = BuildUsage();
    return usage;
}

// Works in two passes, because whether an option fits depends on ones that may come after it: in
// "--frames 10 --headless" the first is good only thanks to the second. With no result, error
// holds the reason.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    std::vector<const OptionRow*> given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const OptionRow* row = FindOption(arg);
        if (!row) {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
        std::string_view value;
        if (row->argument) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value (" + row->argument + ")";
                return std::nullopt;
            }
            // The next argument is the value whatever it looks like, so "--seed --headless" fails
            // in Seed, with "--headless" quoted as the bad value. Moving i on keeps it from being
            // read as an option.
            value = argv[++i];
        }
        // Not null means refused, and the text completes the sentence: --frames takes a whole
        // number of frames, not "x".
        if (const char* takes = row->handler(value, options)) {
            error = std::string(row->flag) + " takes " + takes + ", not \"" + std::string(value) + "\"";
            return std::nullopt;
        }
        // Bad values and unknown names have ended the parse by now, even with --help; it is only
        // the conflicts that --help skips.
        given.push_back(row);
    }
    // --help answers whatever else is asked.
    for (const OptionRow* row : given)
        if (error = options.help ? "" : Conflict(*row, options); !error.empty())
            return std::nullopt;
    // Conflict judges the options that were given, so one that is missing has to be looked for
    // here.
    if (!options.help && options.headless && !options.editMap.empty() && options.editScript.empty()) {
        error = "--edit-map with --headless needs --edit-script: nobody would press a button";
        return std::nullopt;
    }
    // Without a limit of some kind nothing here would tell a headless autopilot when to stop, so
    // it gets one match. The default is set last, after the conflicts, and leaves any --matches,
    // --frames or --quit-after as given.
    if (options.headless && options.autoplay && options.matches == 0 && options.frames < 0 &&
        !options.quitAfter)
        options.matches = 1;
    return options;
}
