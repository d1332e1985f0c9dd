#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {
template <class T> bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(std::string_view text, float& seconds) {
    return ParseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0;
}

// "540x960": both sides whole numbers of points, within what a window can be.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width >= 64 && height >= 64 && width <= 16384 &&
           height <= 16384;
}

// "SECONDS:FILE.png".
bool ParseScreenshot(std::string_view text, Options::Screenshot& screenshot) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 >= text.size() ||
        !ParseSeconds(text.substr(0, colon), screenshot.seconds))
        return false;
    screenshot.path = std::string(text.substr(colon + 1));
    return true;
}

// Reads the value of an option that takes one; false (with error set) when it is bad.
bool ParseWindowOption(std::string_view arg, std::string_view text, Options& options, std::string& error) {
    if (arg == "--window") {
        if (ParseWindowSize(text, options.windowWidth, options.windowHeight))
            return true;
        error = "--window takes WIDTHxHEIGHT in points (64 to 16384 each), not " + std::string(text);
    } else if (arg == "--screenshot") {
        Options::Screenshot screenshot;
        if (ParseScreenshot(text, screenshot)) {
            options.screenshots.push_back(std::move(screenshot));
            return true;
        }
        error = "--screenshot takes SECONDS:FILE.png, not " + std::string(text);
    } else {
        float seconds = 0;
        if (ParseSeconds(text, seconds)) {
            options.quitAfter = seconds;
            return true;
        }
        error = "--quit-after takes a number of seconds, not " + std::string(text);
    }
    return false;
}
// Reads the value of an option of unattended runs; false (with error set) when it is bad.
bool ParseRunOption(std::string_view arg, std::string_view text, Options& options, std::string& error) {
    if (arg == "--stats") {
        options.statsJson = text == "json";
        if (!options.statsJson)
            error = "--stats takes json, not " + std::string(text);
        return options.statsJson;
    }
    int number = 0;
    if (!ParseNumber(text, number) || number < 1) {
        error = std::string(arg) + " takes a whole number from 1, not " + std::string(text);
        return false;
    }
    if (arg == "--matches")
        options.matches = number;
    else
        options.matchSeconds = number;
    return true;
}
} // namespace

const char* Usage() {
    return "usage: throngs [options]\n"
           "  --headless        run without a window at a fixed 1/30 s frame\n"
           "  --frames N        stop after N frames\n"
           "  --seed N          seed the random generator (reproducible runs)\n"
           "  --data-dir DIR    keep the player's progress in DIR/throngs.db\n"
           "  --content DIR     read the game's content from DIR\n"
           "  --check-content   validate every content file, print \"content ok\" or the problems\n"
           "  --verbose         print console information lines\n"
           "  --autoplay        the autopilot plays: taps Play, steers, taps through the end screens\n"
           "  --matches N       stop after N finished matches (headless: needs --autoplay;\n"
           "                    headless --autoplay without --frames or --quit-after plays 1)\n"
           "  --stats json      print one JSON line of results and timings per finished match\n"
           "  --match-seconds N matches last N seconds instead of the tuned length (short soak runs)\n"
           "  --window WxH      window size in points (default 540x960)\n"
           "  --screenshot SECONDS:FILE.png\n"
           "                    write the window's frame at that game time (repeatable)\n"
           "  --quit-after SECONDS  end the run at that game time\n"
           "  --print-fps       print the average frame rate when the window closes\n"
           "  --demo            show the renderer's demonstration scene\n"
           "  --help            show this text\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--print-fps") {
            options.printFps = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--check-content") {
            options.checkContent = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--matches" || arg == "--stats" || arg == "--match-seconds") {
            const auto text = value();
            if (!text || !ParseRunOption(arg, *text, options, error))
                return std::nullopt;
        } else if (arg == "--window" || arg == "--screenshot" || arg == "--quit-after") {
            const auto text = value();
            if (!text || !ParseWindowOption(arg, *text, options, error))
                return std::nullopt;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--data-dir" || arg == "--content") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            if (arg == "--data-dir") {
                options.dataDir = std::string(*text);
            } else if (arg == "--content") {
                options.contentDir = std::string(*text);
            } else if (arg == "--frames") {
                if (!ParseNumber(*text, options.frames) || options.frames < 0) {
                    error = "--frames takes a whole number of frames, not " + std::string(*text);
                    return std::nullopt;
                }
            } else {
                unsigned seed = 0;
                if (!ParseNumber(*text, seed)) {
                    error = "--seed takes a whole number, not " + std::string(*text);
                    return std::nullopt;
                }
                options.seed = seed;
            }
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // Nobody would press Play: the matches would never come.
    if (options.headless && options.matches > 0 && !options.autoplay) {
        error = "--matches needs --autoplay in a headless run";
        return std::nullopt;
    }
    if (options.headless && options.autoplay && options.matches == 0 && options.frames < 0 &&
        !options.quitAfter)
        options.matches = 1;
    return options;
}
