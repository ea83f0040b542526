/*
 * Walks a text from the front, one line at a time, and turns each entry into a trimmed key and
 * value; Split does the same for the parts of a value, and the first bad line ends the reading.
 */
#include "catalogue/DeckText.h"

namespace felt {

std::string DeckText::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

bool DeckText::Parse(std::string_view text, std::vector<Line>& lines, std::string& error) {
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // Without the cast, bytes from 0x80 up, such as accented letters in UTF-8, could count as
        // negative and be refused. Comment lines are checked too.
        for (const char c : raw) {
            if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r')) {
                error = "line " + std::to_string(number) + ": not text";
                return false;
            }
        }
        const std::string line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Only the first '=' divides: `name = a = b` has the value "a = b".
        const auto equals = line.find('=');
        if (equals == std::string::npos || Trim(line.substr(0, equals)).empty()) {
            error = "line " + std::to_string(number) + ": expected key = value";
            return false;
        }
        lines.push_back({number, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
    }
    return true;
}

// Gives at least one part, and keeps empty ones: "a||b" gives three.
std::vector<std::string> DeckText::Split(std::string_view value) {
    std::vector<std::string> parts;
    while (true) {
        const auto bar = value.find('|');
        parts.push_back(Trim(value.substr(0, bar)));
        if (bar == std::string_view::npos) return parts;
        value = value.substr(bar + 1);
    }
}

}  // namespace felt
