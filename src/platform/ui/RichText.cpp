/*
 * Scans markup once from left to right, cutting it at each '<' and keeping a list of the tags open
 * at that point. Text between tags is appended in the current style, which is worked out afresh
 * from the base and the open list whenever a tag takes effect. A '<' that starts no usable tag is
 * appended as text, and neighbouring pieces of equal style are joined, so rejected tags leave no
 * seams in the runs.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace felt {

namespace {

enum class TagKind { Color, Size, Bold };

// Only the field that matches `kind` is read; the other keeps a filler value.
struct OpenTag {
    TagKind kind = TagKind::Bold;
    Color color = Color::White();
    float size = 0;
};

struct Tag {
    bool closing = false;
    OpenTag open;
};

std::string_view Unquote(std::string_view value) {
    // The length check stops a lone quote from matching itself as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value, so "12px" is refused. Writing the test as !(size > 0)
    // refuses NaN along with zero and negatives. A size of 500 passes and is cut to 200.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return std::min(size, RichText::kMaxSize);
}

// The tag between '<' and '>', or none when it is not one of ours.
std::optional<Tag> ReadTag(std::string_view body) {
    // Names match exactly: a capital letter or a stray space makes the tag plain text.
    if (body == "b") return Tag{false, {TagKind::Bold, {}, 0}};
    if (body == "/b") return Tag{true, {TagKind::Bold, {}, 0}};
    if (body == "/color") return Tag{true, {TagKind::Color, {}, 0}};
    if (body == "/size") return Tag{true, {TagKind::Size, {}, 0}};
    if (body.starts_with("color=")) {
        const auto color = Color::ParseHtml(Unquote(body.substr(6)));
        if (!color) return std::nullopt;
        return Tag{false, {TagKind::Color, *color}};
    }
    if (body.starts_with("size=")) {
        const auto size = ParseSize(Unquote(body.substr(5)));
        if (!size) return std::nullopt;
        return Tag{false, {TagKind::Size, {}, *size}};
    }
    return std::nullopt;
}

// Replays the open tags from outermost to innermost, so the innermost colour or size wins. Closing
// a tag needs no undo step: with size 30 inside size 20, removing the inner one brings back 20.
TextRun StyleOf(const TextRun& base, const std::vector<OpenTag>& open) {
    TextRun style = base;
    style.text.clear();
    for (const OpenTag& tag : open) {
        if (tag.kind == TagKind::Color) style.color = tag.color;
        if (tag.kind == TagKind::Size) style.size = tag.size;
        if (tag.kind == TagKind::Bold) style.bold = true;
    }
    return style;
}

void Append(std::vector<TextRun>& runs, const TextRun& style, std::string_view text) {
    if (text.empty()) return;
    // Joining equal neighbours matters for input such as "a < b", which arrives in three parts and
    // leaves as one run.
    if (!runs.empty() && runs.back().color == style.color && runs.back().size == style.size &&
        runs.back().bold == style.bold) {
        runs.back().text += text;
        return;
    }
    TextRun run = style;
    run.text = text;
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, const TextRun& base) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    TextRun style = StyleOf(base, open);
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t lt = markup.find('<', at);
        if (lt == std::string_view::npos) {
            Append(runs, style, markup.substr(at));
            break;
        }
        Append(runs, style, markup.substr(at, lt - at));
        const std::size_t gt = markup.find('>', lt + 1);
        const std::size_t nextLt = markup.find('<', lt + 1);
        // Another '<' before the next '>' means this one opens no tag: in "x < y <b>z" the first
        // is text and "<b>" is still found.
        const bool closed = gt != std::string_view::npos && (nextLt == std::string_view::npos || gt < nextLt);
        const auto tag = closed ? ReadTag(markup.substr(lt + 1, gt - lt - 1)) : std::nullopt;
        bool used = false;
        if (tag && !tag->closing) {
            open.push_back(tag->open);
            used = true;
        } else if (tag) {
            const auto innermost = std::find_if(open.rbegin(), open.rend(),
                                                [&](const OpenTag& o) { return o.kind == tag->open.kind; });
            if (innermost != open.rend()) {
                // A reverse iterator's base() points one past its element, so it is advanced first
                // to erase the tag that was found. Tags opened after it stay in force, which lets
                // tags overlap.
                open.erase(std::next(innermost).base());
                used = true;
            }
        }
        if (!used) {
            // Not a tag of ours: the '<' is text, and reading goes on right after it.
            Append(runs, style, "<");
            at = lt + 1;
            continue;
        }
        style = StyleOf(base, open);
        at = gt + 1;
    }
    return runs;
}

// Passing no open tags leaves the base style as it is; empty text gives no runs at all.
std::vector<TextRun> RichText::Plain(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    Append(runs, StyleOf(base, {}), text);
    return runs;
}

}  // namespace felt
