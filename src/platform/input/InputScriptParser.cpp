/*
 * Turns script text into a flat list of steps while following where the pointers are and whether
 * they are down, so that a step that could not be played is refused at its own line. Parse cuts
 * the text into lines; ParseLine handles mode and glide itself and sends the other verbs through
 * ParseStep. Pointer steps, those of glides included, meet in ParsePointer and CheckPointerState,
 * whose record of the pointers later lines build on, so lines must be read in script order. Parse
 * puts the line number before a reader's message, and Load the file's name before that.
 */
#include "platform/input/InputScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

namespace felt {

namespace {

constexpr std::string_view kSpace = " \t";
// Written by hand for the unknown-step message: a verb added to ParseLine or ParseStep must be
// added here too.
constexpr std::string_view kSteps = "mode, down, move, up, cancel, glide, wheel, text, key, wait, shot, guest";

struct KeyName {
    std::string_view name;
    Key key;
};
// Names match exactly, in lower case. The message in ParseKey repeats this list by hand, so the
// two change together.
constexpr KeyName kKeys[] = {
    {"escape", Key::Escape}, {"back", Key::Back}, {"return", Key::Return}, {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"left", Key::Left}, {"right", Key::Right},   {"home", Key::Home},
    {"end", Key::End},       {"tab", Key::Tab},     {"ctrl+z", Key::Undo},
};

// The words are views into the line, so the text behind it must outlive them. No word is ever
// empty.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = line.find_first_not_of(kSpace); at != std::string_view::npos;
         at = line.find_first_not_of(kSpace, at)) {
        // The last word has no blank after it, so the search gives npos and the line's size stands
        // in: in "wait 30" the second word starts at 5 and ends at 7.
        const std::size_t end = std::min(line.find_first_of(kSpace, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// What follows the first word and the blanks after it.
std::string_view Rest(std::string_view line) {
    const std::size_t verb = line.find_first_not_of(kSpace);
    const std::size_t gap = line.find_first_of(kSpace, verb);
    if (gap == std::string_view::npos) return {};
    // Blanks inside the rest are kept: "shot  a b.png" gives "a b.png".
    const std::size_t start = line.find_first_not_of(kSpace, gap);
    return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

std::string Quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

// The whole word must be a number, so "12px" is refused although its start reads. The finite check
// is needed because from_chars also accepts "inf" and "nan". A refused word may still have changed
// the value.
bool ReadFloat(std::string_view word, float& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size() && std::isfinite(value);
}

// A number too large for an int is an error rather than a wrapped value, and "3.5" is refused
// because reading stops at the point.
bool ReadInt(std::string_view word, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

// The bound holds on both sides of zero, so a script may point outside the screen.
bool ReadCoordinate(std::string_view word, float& value, std::string& why) {
    if (ReadFloat(word, value) && std::fabs(value) <= InputScriptParser::kMaxCoordinate) return true;
    why = Quoted(word) + " is not a pixel position";
    return false;
}

// Well-formed UTF-8 without control characters: what a keyboard could have typed.
bool IsTypedText(std::string_view text) {
    static constexpr unsigned kLeast[] = {0, 0x80, 0x800, 0x10000};  // shortest form of each length
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // A tab is below 0x20, so it separates words elsewhere but cannot be typed by a text
            // step.
            if (lead < 0x20 || lead == 0x7F) return false;
            ++i;
            continue;
        }
        // Zero marks a byte that cannot start a longer character: a continuation byte (0x80 to
        // 0xBF) or 0xF8 and above.
        const int extra = (lead & 0xE0) == 0xC0   ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : 0;
        // The last continuation byte would stand at i + extra, so a character cut off by the end
        // of the text is refused before it is read.
        if (extra == 0 || i + std::size_t(extra) >= text.size()) return false;
        // The shift leaves just the lead byte's payload bits. For E2 82 AC, extra is 2 and the
        // mask 0x0F gives 2; the loop then makes 0x82 and finally 0x20AC, the euro sign.
        unsigned code = lead & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses characters written longer than needed (C0 80 gives 0, below 0x80), values past
        // the end of Unicode, and surrogate halves.
        if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += std::size_t(extra) + 1;
    }
    return true;
}

bool ParseWheel(const std::vector<std::string_view>& words, ScriptStep& step, std::string& why) {
    step.action = ScriptAction::Wheel;
    if (words.size() == 2 && ReadFloat(words[1], step.wheel) && std::fabs(step.wheel) <= 100) return true;
    why = "wheel wants a number of notches such as 1 or -2.5 (positive scrolls up)";
    return false;
}

// Everything after the one blank that ends the word `text`: further spaces are typed too.
std::string_view TypedText(std::string_view line) {
    const std::size_t verb = line.find_first_not_of(kSpace);
    const std::size_t gap = line.find_first_of(kSpace, verb);
    // When the blank ends the line, gap + 1 equals its size and substr gives an empty view, which
    // ParseText refuses. "text  hi" with two blanks types " hi".
    return gap == std::string_view::npos ? std::string_view{} : line.substr(gap + 1);
}

// Takes the line instead of its words, because splitting would lose the blanks, and those at the
// end of the line are typed as well.
bool ParseText(std::string_view line, ScriptStep& step, std::string& why) {
    step.action = ScriptAction::Text;
    step.text = TypedText(line);
    if (!step.text.empty() && IsTypedText(step.text)) return true;
    why = "text wants UTF-8 text to type after the word text";
    return false;
}

bool ParseKey(const std::vector<std::string_view>& words, ScriptStep& step, std::string& why) {
    step.action = ScriptAction::Key;
    for (const KeyName& key : kKeys)
        if (words.size() == 2 && words[1] == key.name) {
            step.key = key.key;
            return true;
        }
    why = "key wants one of escape, back, return, backspace, delete, left, right, home, end, tab, ctrl+z";
    return false;
}

bool ParseShot(std::string_view line, ScriptStep& step, std::string& why) {
    step.action = ScriptAction::Shot;
    step.text = Rest(line);
    // Rest has dropped the blanks before the name; those after it would otherwise become part of
    // the file name.
    while (!step.text.empty() && kSpace.find(step.text.back()) != std::string_view::npos)
        step.text.pop_back();
    if (!step.text.empty()) return true;
    why = "shot wants the name of a PNG file to write";
    return false;
}

bool ParseGuest(const std::vector<std::string_view>& words, ScriptStep& step, std::string& why) {
    step.action = ScriptAction::GuestNetwork;
    if (words.size() == 2 && (words[1] == "offline" || words[1] == "online")) {
        step.online = words[1] == "online";
        return true;
    }
    why = "guest wants offline or online";
    return false;
}

}  // namespace

// A new parser for each call starts in mouse mode with all pointers up at the origin, so nothing
// carries over from another script.
bool InputScriptParser::Parse(std::string_view text, InputScript& script, std::string& error) {
    InputScriptParser parser;
    script.steps.clear();
    int number = 0;
    // The bound includes the size itself, so text ending in a newline gives one more, empty line,
    // which has no step. Empty text is one empty line and succeeds without steps.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // Files with Windows line endings keep a carriage return here, which would otherwise stick
        // to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        std::string why;
        if (line.size() > kMaxLineBytes)
            why = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
        // A line already found too long is not parsed at all.
        if (!why.empty() || !parser.ParseLine(line, number, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        start = end + 1;
    }
    // Steps are handed over only after the last line has been read, so a failed parse leaves the
    // script empty.
    script.steps = std::move(parser.steps_);
    return true;
}

bool InputScriptParser::Load(const std::filesystem::path& file, InputScript& script, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::string text;
    // One byte more than allowed: a file of exactly the limit fills all but that byte, and a
    // longer one is recognised without reading the rest of it.
    text.resize(kMaxFileBytes + 1);
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer makes read set the stream's fail state, which is expected;
    // the count of bytes read is what matters.
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        error = file.string() + ": longer than " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    if (Parse(text, script, error)) return true;
    error = file.string() + ": " + error;
    return false;
}

bool InputScriptParser::ParseLine(std::string_view line, int number, std::string& why) {
    const Words words = Split(line);
    // The mark counts only at the start of the first word, so a remark cannot follow a step on its
    // line.
    if (words.empty() || words[0].front() == '#') return true;
    // Mode changes the parser without leaving a step and a glide leaves many, so neither fits the
    // path below that adds exactly one.
    if (words[0] == "mode") return ParseMode(words, why);
    if (words[0] == "glide") return ParseGlide(words, number, why);
    ScriptStep step;
    step.line = number;
    if (!ParseStep(line, words, step, why)) return false;
    steps_.push_back(std::move(step));
    return true;
}

bool InputScriptParser::ParseStep(std::string_view line, const Words& words, ScriptStep& step,
                                  std::string& why) {
    const std::string_view verb = words[0];
    if (verb == "down") return ParsePointer(ScriptAction::Down, words, step, why);
    if (verb == "move") return ParsePointer(ScriptAction::Move, words, step, why);
    if (verb == "up") return ParsePointer(ScriptAction::Up, words, step, why);
    if (verb == "cancel") return ParsePointer(ScriptAction::Cancel, words, step, why);
    if (verb == "wait") return ParseWait(words, step, why);
    if (verb == "wheel") return ParseWheel(words, step, why);
    if (verb == "text") return ParseText(line, step, why);
    if (verb == "key") return ParseKey(words, step, why);
    if (verb == "shot") return ParseShot(line, step, why);
    if (verb == "guest") return ParseGuest(words, step, why);
    why = "unknown step " + Quoted(verb) + " (steps: " + std::string(kSteps) + ")";
    return false;
}

bool InputScriptParser::ParseMode(const Words& words, std::string& why) {
    if (words.size() != 2 || (words[1] != "mouse" && words[1] != "touch")) {
        why = "mode wants mouse or touch";
        return false;
    }
    // Steps find their pointer through the current mode, so a pointer held across a change could
    // no longer be lifted: after "mode touch", "up" would mean finger 0 and not the mouse.
    const auto down = [](const Pointer& p) { return p.down; };
    if (mouse_.down || std::any_of(fingers_.begin(), fingers_.end(), down)) {
        why = "the mode cannot change while a pointer is down";
        return false;
    }
    mouseMode_ = words[1] == "mouse";
    return true;
}

bool InputScriptParser::ParsePointer(ScriptAction action, const Words& words, ScriptStep& step,
                                     std::string& why) {
    step.action = action;
    step.mouse = mouseMode_;
    const std::size_t numbers = words.size() - 1;
    // [POINTER] X Y, and for lifts also [POINTER] alone: the count of numbers tells them apart.
    const bool liftOnly = action == ScriptAction::Up || action == ScriptAction::Cancel;
    // "down 100 200" is pointer 0 at that place, "down 1 100 200" is pointer 1, "up 1" lifts
    // pointer 1 where it is, and "up 100 200" lifts pointer 0 there.
    const bool withPointer = numbers == 3 || (liftOnly && numbers == 1);
    const bool hasPosition = numbers >= 2;
    if (numbers > 3 || (!liftOnly && numbers < 2)) {
        // The first word is quoted from the line because ParseGlide calls this too, and its
        // messages must say glide.
        why = std::string(words[0]) + (liftOnly ? " wants [POINTER] [X Y]" : " wants [POINTER] X Y");
        return false;
    }
    if (withPointer && (!ReadInt(words[1], step.pointer) || step.pointer < 0 || step.pointer > kMaxFinger)) {
        why = Quoted(words[1]) + " is not a pointer number from 0 to " + std::to_string(kMaxFinger);
        return false;
    }
    if (hasPosition) {
        const std::size_t x = withPointer ? 2 : 1;
        if (!ReadCoordinate(words[x], step.position.x, why) ||
            !ReadCoordinate(words[x + 1], step.position.y, why))
            return false;
    }
    // Pointer 0 may be written out for the mouse, so "down 0 5 5" reads in mouse mode.
    if (mouseMode_ && step.pointer != 0) {
        why = "the mouse is pointer 0; write \"mode touch\" before using more fingers";
        return false;
    }
    if (mouseMode_ && action == ScriptAction::Cancel) {
        why = "only fingers are canceled; write \"mode touch\" first";
        return false;
    }
    return CheckPointerState(step, hasPosition, why);
}

// The pointer number must already be checked: fingers_ has kMaxFinger + 1 entries, for 0 to 9. The
// reference lets the caller update the record itself.
InputScriptParser::Pointer& InputScriptParser::PointerOf(const ScriptStep& step) {
    return step.mouse ? mouse_ : fingers_[std::size_t(step.pointer)];
}

// Both refusals come before the record changes. After them the step and the record hold the same
// position, whether the line gave one or not.
bool InputScriptParser::CheckPointerState(ScriptStep& step, bool hasPosition, std::string& why) {
    Pointer& pointer = PointerOf(step);
    const std::string name = step.mouse ? "the mouse button" : "finger " + std::to_string(step.pointer);
    const bool hovering = step.mouse && step.action == ScriptAction::Move;
    if (step.action == ScriptAction::Down && pointer.down) {
        why = name + " is already down";
        return false;
    }
    if (step.action != ScriptAction::Down && !pointer.down && !hovering) {
        why = name + " is not down";
        return false;
    }
    // A lift without a position takes the last one: "down 1 100 200", "move 1 150 200", "up 1"
    // lifts at 150, 200. The place outlives the lift, so a later mouse glide starts from it.
    if (hasPosition) pointer.position = step.position;
    step.position = pointer.position;
    if (step.action == ScriptAction::Down) pointer.down = true;
    if (step.action == ScriptAction::Up || step.action == ScriptAction::Cancel) pointer.down = false;
    return true;
}

// Also reads the length of a glide, whose word then opens the message.
bool InputScriptParser::ParseWait(const Words& words, ScriptStep& step, std::string& why) const {
    step.action = ScriptAction::Wait;
    bool ok = words.size() == 2;
    if (ok && words[1].back() == 's') {
        float seconds = 0;
        // The upper bound is checked before rounding, which keeps the result within an int. A lone
        // "s" leaves an empty number and is refused.
        ok = ReadFloat(words[1].substr(0, words[1].size() - 1), seconds) && seconds > 0 &&
             seconds <= float(kMaxWaitFrames) * InputScript::kFrameTime;
        // "0.5s" is 30 frames at 60 a second. "0.001s" would round to 0, so it is raised to one
        // frame.
        if (ok) step.frames = std::max(1, int(std::lround(seconds / InputScript::kFrameTime)));
    } else if (ok) {
        ok = ReadInt(words[1], step.frames) && step.frames >= 1 && step.frames <= kMaxWaitFrames;
    }
    if (!ok)
        why = std::string(words[0]) + " wants frames (1 to " + std::to_string(kMaxWaitFrames) +
              ") or seconds such as 0.5s";
    return ok;
}

bool InputScriptParser::ParseGlide(const Words& words, int number, std::string& why) {
    ScriptStep wait;
    wait.line = number;
    if (words.size() < 2 || !ParseWait({words[0], words[1]}, wait, why)) return false;
    const std::size_t numbers = words.size() - 2;
    // Two numbers are one position for pointer 0; otherwise they come in threes, as in "glide 30 1
    // 100 200 2 300 400". Two is no multiple of three, so the forms cannot be confused.
    if (numbers != 2 && (numbers == 0 || numbers % 3 != 0)) {
        why = "glide wants FRAMES then X Y, or POINTER X Y for each pointer that moves";
        return false;
    }
    // Copied first, because ParsePointer below moves the parser's record to where the glide ends.
    // Without the copies, start and end would be equal and nothing would travel.
    const auto startMouse = mouse_;
    const auto startFingers = fingers_;
    std::vector<ScriptStep> ends;
    for (std::size_t at = 2; at < words.size(); at += numbers == 2 ? 2 : 3) {
        // Rebuilds each group as a pointer line of its own, so a glide obeys the same rules as a
        // move: a finger must be down, the mouse need not be.
        Words move{words[0]};
        move.insert(move.end(), words.begin() + std::ptrdiff_t(at),
                    words.begin() + std::ptrdiff_t(at + (numbers == 2 ? 2 : 3)));
        ScriptStep end;
        end.line = number;
        if (!ParsePointer(ScriptAction::Move, move, end, why)) return false;
        for (const ScriptStep& other : ends)
            if (other.pointer == end.pointer) {
                why = "pointer " + std::to_string(end.pointer) + " glides twice in one line";
                return false;
            }
        ends.push_back(end);
    }
    // Counted before anything is added. Each frame costs one move per pointer and one wait, so 30
    // frames of two pointers make 90 steps.
    if (steps_.size() + std::size_t(wait.frames) * (ends.size() + 1) > kMaxSteps) {
        why = "the script is longer than " + std::to_string(kMaxSteps) + " steps";
        return false;
    }
    // One move of every pointer and one frame at a time, in equal steps from where each pointer was.
    const int frames = wait.frames;
    wait.frames = 1;
    // Counting from 1 makes the first frame move already and the last one arrive: from x 100 to
    // 400 in 30 frames, k = 1 gives 110 and k = 30 gives 400.
    for (int k = 1; k <= frames; ++k) {
        // The step is a copy, so the end position in ends stays whole for the following frames.
        for (ScriptStep step : ends) {
            const Vec2 from =
                step.mouse ? startMouse.position : startFingers[std::size_t(step.pointer)].position;
            step.position = from + (step.position - from) * (float(k) / float(frames));
            steps_.push_back(step);
        }
        steps_.push_back(wait);
    }
    return true;
}

}  // namespace felt
