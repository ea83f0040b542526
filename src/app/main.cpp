// The felt program: parses the command line and runs the chosen mode.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/HeadlessChoices.h"
#include "app/HeadlessGame.h"
#include "app/ScreenshotMode.h"
#include "app/SystemClock.h"
#include "app/WindowMode.h"
#include "catalogue/OwnDeckStore.h"
#include "platform/input/InputScriptParser.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "session/JoinAddress.h"
#include "session/SeatGrace.h"
#include "table/Constants.h"

#if defined(__SANITIZE_ADDRESS__)
// The Debug build checks for leaks at exit. A real window loads the display's GL driver and D-Bus,
// which keep allocations of their own until the process ends; those are theirs, not Felt's.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this hook up by its exact C name and reads the text as one suppression a
    // line. The part after "leak:" is matched as a substring against the modules and functions in
    // a leak's stack, so "libGLX" needs no full file name. A leak with none of these names in its
    // stack is still reported.
    return "leak:libdbus-1.so\nleak:libGLX\nleak:libGL.so\nleak:libEGL\nleak:dri.so\nleak:libLLVM\n"
           "leak:libX11.so\nleak:libxcb\n";
}
#endif

namespace {

// "1600x800" into its two numbers; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The first x splits the text; a second one ends up in the height part and fails the length
    // check there.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        // stoi stops quietly at the first character that is no digit, so `used`, the number of
        // characters it took, is compared with the length of the part. In "1600 x800" it takes 4
        // characters while the x stands at 5, and the size is refused.
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        // For "1600x800" the height part has 8 - 4 - 1 = 3 characters and stoi takes all 3.
        // "800x600x2" leaves "600x2", of which it takes 3 of 5, so it is refused.
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        // stoi throws when a part has no digits and when the number does not fit an int; both
        // count as a malformed size. The width may already be written by then, so a caller may use
        // the numbers only after true.
        return false;
    }
    // stoi also reads a sign, so "-5x10" parses and is turned away only by this range check: 1 to
    // 8192 pixels a side.
    return width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

// The flags of a headless phone, and those that set the network in every mode.
void AddNetworkFlags(CLI::App& app, felt::HeadlessOptions& o, bool& headless, bool& join) {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error
    // to print, so the code is checked during the parse, before a mode starts.
    const CLI::Validator roomCode(
        [](std::string& code) {
            return felt::JoinAddress::IsRoomCode(code) ? std::string() : "a room code is 4 to 8 digits, not " + code;
        },
        "CODE");
    // Each option is bound by reference to a field of `o` or to one of the two flags and is
    // written when the command line is parsed. The caller's objects must therefore live until
    // then, and a field whose option is not given keeps the value it had.
    app.add_flag("--headless", headless, "Run without a window: host or join a room and print its history");
    app.add_flag("--host", o.host, "Headless: host a room and advertise it on the network");
    app.add_flag("--join", join, "Headless: join the first room found on the network");
    app.add_option("--address", o.joinAddress,
                   "Headless: join the room at HOST:PORT (an IPv4 or [IPv6] address or a host name; port 7777 "
                   "when none is given) instead of searching; a room that refuses ends the run with its reason");
    app.add_option("--code", o.roomCode, "Headless host: the room code (4 to 8 digits) a phone must give to join; "
                                         "join: the code to give")
        ->check(roomCode);
    app.add_option("--bind", o.listenAddress, "The address a hosted room listens on (default: all, 0.0.0.0; :: for "
                                              "IPv6 as well)")
        ->capture_default_str();
    app.add_flag("--watch", o.watch,
                 "Headless join, or a join link: watch the room without a seat (no hand, no moves); a room that "
                 "takes no watchers ends the run with its reason");
    app.add_flag("--no-watchers", o.noWatchers, "Headless host: phones may not join to watch");
    app.add_flag("--bot", o.bot, "Headless: play by itself at random moments");
    app.add_flag("--trace-moves", o.traceMoves, "Headless bot: print \"Bot move\" the moment it moves (for latency checks)");
    app.add_option("--room", o.roomName, "Headless host: the room's name");
    app.add_option("--history-file", o.historyFile,
                   "Headless: append each history entry to this file as it comes, as [YYYY-MM-DD HH:MM:SS] text");
    // A value outside the range fails the parse, so the modes receive a limit from 1 to 16 or the
    // default of the options.
    app.add_option("--players", o.players, "Headless host: the player limit, 1 to 16")->check(CLI::Range(1, 16));
    app.add_option("--deck", o.deck, "Headless host: the deck, one of " + felt::HeadlessChoices::DeckList())
        ->check(CLI::Validator(felt::HeadlessChoices::CheckDeck, "DECK"))
        ->capture_default_str();
    app.add_option("--name", o.name, "Headless: the player's name");
    app.add_option("--color", o.color,
                   "Headless: the player's colour, one of " + felt::HeadlessChoices::ColorList() +
                       " (quote the names with a space)")
        ->check(CLI::Validator(felt::HeadlessChoices::CheckColor, "COLOUR"))
        ->capture_default_str();
    app.add_option("--token-file", o.tokenFile,
                   "Headless: the file that keeps this phone's device token, so that a phone started again "
                   "takes its seat back (made when missing)");
    app.add_option("--status-every", o.statusEvery,
                   "Headless: print a census of the table every this many seconds (it is also printed on SIGUSR1)")
        ->check(CLI::Range(0.0, 86400.0));
    // The port, the listening address, the discovery settings and the limits are not for headless
    // runs alone: main copies them into the options of the window and the screenshot.
    app.add_option("--port", o.port, "TCP port of a hosted room")->capture_default_str();
    app.add_option("--discovery-port", o.discovery.port, "UDP port of room discovery")->capture_default_str();
    app.add_option("--broadcast", o.discovery.broadcastAddress, "Address the room search is sent to")
        ->capture_default_str();
    app.add_option("--handshake", o.discovery.handshake, "Number that phones of one program share in discovery");
    app.add_option("--peer-timeout", o.limits.peerTimeout, "Seconds without a word after which a peer counts as lost")
        ->check(CLI::Range(1.0f, 3600.0f))
        ->capture_default_str();
    // The bound field holds a number whether or not the option was typed, so main has to ask the
    // parser for its count to tell a given 0 from no choice at all.
    app.add_option("--seat-grace", o.limits.seatGrace,
                   "Seconds a player whose connection was lost keeps his seat and cards for his phone to come "
                   "back (0: he leaves at once); without it the window and the screenshot take the preferences file's "
                   "seatGrace, if any")
        ->check(CLI::Range(0.0f, felt::SeatGrace::kLongest))
        ->capture_default_str();
    app.add_option("--table-file", o.tableFile,
                   "The file a hosted room's table is kept in, to resume it after a crash (default: one per port "
                   "in $XDG_STATE_HOME/felt/rooms, or ~/.local/state/felt/rooms)");
    app.add_flag("--hand-over-on-exit", o.handOverOnExit,
                 "Headless host: when stopped, first hand the room to the player seated longest (SIGUSR2 does it "
                 "at any time)");
    app.add_flag("--resume", o.resume,
                 "Headless host: open the room saved in --table-file (default: the newest saved room) again");
}

// The options come by value because they are completed here and then moved into the game. The exit
// code is 1 when the game cannot start, otherwise whatever the run returns.
int RunHeadless(felt::HeadlessOptions options, bool join) {
    // This replaces what --host stored: a headless run hosts unless it joins, so --headless alone
    // opens a room.
    options.host = !join;
    options.keepTable = true;
    // The options are moved from here on and must not be read again. std::endl flushes each line,
    // so a program reading the output through a pipe sees an event when it happens and not when a
    // buffer fills.
    felt::HeadlessGame game(std::move(options), [](const std::string& line) { std::cout << line << std::endl; });
    std::string error;
    if (!game.Start(error)) {
        std::cerr << "felt: " << error << "\n";
        return 1;
    }
    return game.RunUntilInterrupted();
}

// Runs --add-deck without opening a window or a connection: the store does the checking and
// adding, and an empty result means that `error` holds the reason to print.
int AddDeck(const std::string& folder) {
    const felt::OwnDeckStore store = felt::OwnDeckStore::FromEnvironment();
    std::string error;
    const std::optional<felt::OwnDeck> deck = store.Add(folder, error);
    if (!deck) {
        std::cerr << "felt: " << error << "\n";
        return 1;
    }
    std::cout << "Added \"" << deck->name_en << "\" (" << deck->cards.size() << " cards) to " << store.DecksFolder().string()
              << "\n";
    return 0;
}

}  // namespace

// The order of the decisions below matters: adding a deck comes first, then the version, then a
// headless run, and only the window and the screenshot go on to the size, the script and the
// preferences. Exit code 2 stands for a bad size or input script found here, while the parser
// returns codes of its own.
int main(int argc, char** argv) {
    CLI::App app{"Felt: several phones on one network become one card table."};
    bool showVersion = false;
    std::string screenshot;
    std::string size = "1600x800";
    std::string assets;
    int frames = 0;
    std::string inputFile;
    app.add_flag("--version", showVersion, "Print the version and exit");
    bool demo = false;
    app.add_option("--screenshot", screenshot,
                   "Draw offscreen what the window would show into this PNG file and exit");
    app.add_flag("--demo", demo, "Show the demonstration table of two phones instead of the game");
    bool failSignIn = false, failAds = false;
    app.add_flag("--fail-sign-in", failSignIn, "The games-service sign-in answers that it failed");
    app.add_flag("--fail-ads", failAds, "Every full-screen advertisement fails to load, as without a network");
    app.add_option("--size", size, "Width x height of the window or the screenshot, in pixels")
        ->capture_default_str();
    app.add_option("--assets", assets, "The assets folder (default: the one beside the program)");
    bool postProcessing = false;
    app.add_flag("--post-processing", postProcessing, "Draw the parts of the table out of focus blurred");
    bool traceFirstFrame = false;
    bool paced = false;
    app.add_flag("--paced", paced,
                 "With --screenshot, run the frames at 60 a second of real time, as the window does (to meet "
                 "another felt over the network)");
    app.add_flag("--trace-first-frame", traceFirstFrame,
                 "Print \"First frame\" once the window has shown its first frame (for start-up checks)");
    app.add_option("--frames", frames,
                   "Close the window after this many frames (0: when it is closed); with --screenshot, the "
                   "frames run before the picture (0: until the main menu rests)");
    // 0 lies outside the 40 to 1000 the option accepts, so it can only mean that no density was
    // given.
    float dpi = 0;
    app.add_option("--dpi", dpi,
                   "The screen's density in dots per inch, for the window and the screenshot (default: the "
                   "display's, 160 offscreen)")
        ->check(CLI::Range(40.0f, 1000.0f));
    std::string prefsFile;
    app.add_option("--prefs", prefsFile,
                   "The preferences file the player's choices are kept in (default: "
                   "$XDG_CONFIG_HOME/felt/preferences, or ~/.config/felt/preferences)");
    app.add_option("--input", inputFile, "Play this input script (see the README) in the window or the screenshot");
    // Filled in every mode, despite its name; the fields that the window and the screenshot share
    // with it are copied over further down.
    felt::HeadlessOptions headlessOptions;
    bool headless = false, join = false;
    AddNetworkFlags(app, headlessOptions, headless, join);
    std::string link;
    app.add_option("link", link, "A join link felt://HOST:PORT/?room=NAME&v=VERSION[&code=CODE]: joins that room")
        ->check(CLI::Validator(
            [](std::string& text) {
                return felt::JoinAddress::IsLink(text) ? std::string() : "not a felt:// link: " + text;
            },
            "LINK"));
    std::string addDeck;
    app.add_option("--add-deck", addDeck,
                   "Check a folder of card pictures and add it to the own decks ($XDG_DATA_HOME/felt/decks), then exit");
    // The macro returns from main when the parse throws, which covers --help as well as a bad
    // value. Every variable bound above must be declared before this line, and its value counts
    // only after it.
    CLI11_PARSE(app, argc, argv);
    if (!addDeck.empty()) return AddDeck(addDeck);
    // A link and --address share one field, so a link given together with --address wins.
    if (!link.empty()) headlessOptions.joinAddress = link;
    // Having somewhere to connect to implies joining. Without this, a headless run given only
    // --address would be turned into a host by RunHeadless.
    if (!headlessOptions.joinAddress.empty()) join = true;

    if (showVersion) {
        std::cout << felt::Constants::APP_VERSION << "\n";
        return 0;
    }
    // Moving the options is fine although later lines read them, because this branch leaves main.
    // It also comes before the size is parsed, so a headless run never fails over --size.
    if (headless) return RunHeadless(std::move(headlessOptions), join);
    int width = 0, height = 0;
    if (!ParseSize(size, width, height)) {
        std::cerr << "felt: --size wants WIDTHxHEIGHT, such as 1600x800\n";
        return 2;
    }
    const std::filesystem::path root =
        assets.empty() ? felt::Resources::DefaultRoot() : std::filesystem::path(assets);
    felt::InputScript script;
    std::string error;
    // The file is loaded only when one was named; otherwise the script stays as it was built and
    // `error` stays empty.
    if (!inputFile.empty() && !felt::InputScriptParser::Load(inputFile, script, error)) {
        std::cerr << "felt: " << error << "\n";
        return 2;
    }
    // 0 means that the script has no guest step. Any other value is the line to name in the
    // message, and the run stops before anything is drawn.
    if (const int line = script.FirstGuestLine(); line != 0 && !demo) {
        std::cerr << "felt: " << inputFile << ": line " << line
                  << ": guest steps play on the demonstration table; add --demo\n";
        return 2;
    }
    // A null pointer tells the modes that there is no script. The script itself lives in main, so
    // it outlasts the run that reads it through this pointer.
    const felt::InputScript* input = inputFile.empty() ? nullptr : &script;
    felt::ShowOptions show;
    show.frames = frames;
    show.demo = demo;
    show.postProcessing = postProcessing;
    show.traceFirstFrame = traceFirstFrame;
    show.paced = paced;
    show.dpi = dpi;
    show.shell.room.port = headlessOptions.port;
    show.shell.room.listenAddress = headlessOptions.listenAddress;
    show.shell.discovery = headlessOptions.discovery;
    show.shell.joinLink = headlessOptions.joinAddress;
    show.shell.watchLink = headlessOptions.watch;
    show.shell.failSignIn = failSignIn;
    show.shell.failAds = failAds;
    show.limits = headlessOptions.limits;
    // The limits above carry a number in any case, so this field is set only when the option was
    // typed and otherwise leaves room for the preferences file. With --seat-grace 0 the count is
    // 1, and the 0 is passed on as a real choice.
    if (app.count("--seat-grace") > 0) show.shell.seatGrace = headlessOptions.limits.seatGrace;
    // The clock is handed over without being called, so the time is not fixed at start-up.
    show.shell.keeping = {true, headlessOptions.tableFile, felt::SecondsSince1970};
    show.shell.preferencesFile =
        prefsFile.empty() ? felt::PreferenceStore::DefaultFile() : std::filesystem::path(prefsFile);
    // An empty path is allowed: the run goes on after the warning, and only the keeping of the
    // choices is lost.
    if (show.shell.preferencesFile.empty())
        std::cerr << "felt: neither XDG_CONFIG_HOME nor HOME is set; the choices last for this run only\n";
    // The screenshot takes the same options as the window but leaves before links are allowed to
    // open, so an unattended picture keeps that field's default.
    if (!screenshot.empty()) return felt::ScreenshotMode::Run(screenshot, width, height, root, input, show);
    // Only a window a player sits at hands the rate button's page to the system.
    show.shell.openLinks = true;
    return felt::WindowMode::Run(width, height, root, input, show);
}
