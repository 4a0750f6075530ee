/*
 * Turns text with <b>, <i>, <color=...> and <size=...> marks into spans of uniform look, or strips
 * or detects the marks. All three entry points go through tokenize, which cuts the source into
 * text and tags and then pairs the tags, so they agree on what counts as a mark. A tag that is
 * malformed or unpaired stays visible as text.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

enum class Mark { Bold, Italic, Color, Size };

// One piece of the source: plain text, or a tag that is well formed on its own.
struct Token {
    // A view into the caller's string, valid only as long as that string lives. Parse copies the
    // pieces into its spans.
    std::string_view source;
    bool tag = false;
    bool closing = false;
    Mark mark = Mark::Bold;
    Color color;
    float size = 0;
    bool matched = false; // a tag closed in order (or the closing tag of one)
};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<float> parseSize(std::string_view v) {
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value must be a number: "12px" stops at 'p' and is refused. Writing !(f > 0) also
    // refuses NaN; 1000 itself is still allowed.
    if (ec != std::errc() || end != v.data() + v.size() || !(f > 0) || f > 1000) return std::nullopt;
    return f;
}

// Reads "<name>", "<name=value>" or "</name>" at the start of `s` (which begins with '<').
std::optional<Token> readTag(std::string_view s) {
    // The tag ends at the first '>'. In "<<b>" the first '<' yields the unknown name "<b" and
    // stays text, then tokenize tries the second '<' and finds the bold tag.
    std::size_t end = s.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    Token t;
    t.source = s.substr(0, end + 1);
    std::string_view body = s.substr(1, end - 1);
    t.tag = true;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    bool hasValue = false;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        hasValue = true;
        // Quotes are removed only as a matching pair, so "red" in single or double quotes equals
        // plain red.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    const std::string n = lower(name);
    if (n == "b" || n == "i") {
        if (hasValue) return std::nullopt;
        t.mark = n == "b" ? Mark::Bold : Mark::Italic;
    } else if (n == "color") {
        t.mark = Mark::Color;
        if (t.closing) {
            if (hasValue) return std::nullopt;
        } else {
            // An opening tag needs a valid value; without one the whole tag is refused and remains
            // text.
            auto c = hasValue ? RichText::ParseColor(value) : std::nullopt;
            if (!c) return std::nullopt;
            t.color = *c;
        }
    } else if (n == "size") {
        t.mark = Mark::Size;
        if (t.closing) {
            if (hasValue) return std::nullopt;
        } else {
            auto v = hasValue ? parseSize(value) : std::nullopt;
            if (!v) return std::nullopt;
            t.size = *v;
        }
    } else {
        return std::nullopt;
    }
    return t;
}

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t textStart = 0;
    auto flush = [&](std::size_t to) {
        // Skips empty pieces, such as between two adjacent tags.
        if (to <= textStart) return;
        Token t;
        t.source = s.substr(textStart, to - textStart);
        out.push_back(t);
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') continue;
        if (auto t = readTag(s.substr(i))) {
            flush(i);
            out.push_back(*t);
            // One less than the tag's length, because the loop's ++i adds the last step.
            i += t->source.size() - 1;
            textStart = i + 1;
        }
    }
    flush(s.size());
    // Pair the tags: a closing tag closes the innermost open one of its kind only when that is the
    // innermost open tag of all; tags left unpaired are text.
    std::vector<std::size_t> open;
    // In "<b><color=red>x</b></color>" the </b> meets color as the innermost open tag and stays
    // text, while </color> pairs. The <b> is never closed, so it is text too, and "x</b>" is drawn
    // in red.
    for (std::size_t i = 0; i < out.size(); ++i) {
        Token& t = out[i];
        if (!t.tag) continue;
        if (!t.closing) {
            open.push_back(i);
        } else if (!open.empty() && out[open.back()].mark == t.mark) {
            out[open.back()].matched = t.matched = true;
            open.pop_back();
        }
    }
    return out;
}

struct NamedColor {
    const char* name;
    Color color;
};
// Names must be lower case here, since ParseColor lowers its input before comparing.
constexpr NamedColor kNames[] = {
    {"aqua", {0, 1, 1}},
    {"black", {0, 0, 0}},
    {"blue", {0, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f}},
    {"cyan", {0, 1, 1}},
    {"darkblue", {0, 0, 0.545f}},
    {"fuchsia", {1, 0, 1}},
    {"green", {0, 0.502f, 0}},
    {"grey", {0.502f, 0.502f, 0.502f}},
    {"gray", {0.502f, 0.502f, 0.502f}},
    {"lightblue", {0.678f, 0.847f, 0.902f}},
    {"lime", {0, 1, 0}},
    {"magenta", {1, 0, 1}},
    {"maroon", {0.502f, 0, 0}},
    {"navy", {0, 0, 0.502f}},
    {"olive", {0.502f, 0.502f, 0}},
    {"orange", {1, 0.647f, 0}},
    {"purple", {0.502f, 0, 0.502f}},
    {"red", {1, 0, 0}},
    {"silver", {0.753f, 0.753f, 0.753f}},
    {"teal", {0, 0.502f, 0.502f}},
    {"white", {1, 1, 1}},
    {"yellow", {1, 1, 0}},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (v.empty()) return std::nullopt;
    if (v.front() != '#') {
        const std::string n = lower(v);
        for (const NamedColor& c : kNames)
            if (n == c.name) return c.color;
        return std::nullopt;
    }
    v.remove_prefix(1);
    // Three or six digits give an opaque colour, because alpha keeps its starting 1; four or eight
    // include alpha.
    const bool shortForm = v.size() == 3 || v.size() == 4;
    if (!shortForm && v.size() != 6 && v.size() != 8) return std::nullopt;
    float ch[4] = {1, 1, 1, 1};
    const std::size_t step = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * step < v.size(); ++i) {
        int hi = hexDigit(v[i * step]);
        // A short digit is doubled: "#f80" reads as ff, 88, 00, giving 255, 136 and 0 before the
        // division.
        int lo = shortForm ? hi : hexDigit(v[i * step + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color(ch[0], ch[1], ch[2], ch[3]);
}

std::vector<RichTextSpan> RichText::Parse(std::string_view text) {
    std::vector<RichTextSpan> spans;
    RichTextSpan look;
    std::vector<RichTextSpan> stack; // the look before each open mark
    auto add = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!spans.empty()) {
            RichTextSpan& last = spans.back();
            // Joins a piece to the last span when the look is the same, so "a<b></b>b" gives the
            // single span "ab".
            if (last.bold == look.bold && last.color == look.color && last.size == look.size) {
                last.text += piece;
                return;
            }
        }
        RichTextSpan s = look;
        s.text = std::string(piece);
        spans.push_back(std::move(s));
    };
    for (const Token& t : tokenize(text)) {
        if (!t.tag || !t.matched) {
            add(t.source);
            continue;
        }
        if (t.closing) {
            // The stack cannot be empty here: tokenize marks a closing tag as matched only
            // together with an earlier opening tag, which was pushed below.
            look = stack.back();
            stack.pop_back();
            continue;
        }
        // Saving the whole look lets a closing tag restore it without knowing its kind. Italic
        // changes no field, so its marks vanish without effect. A nested size replaces the outer
        // one and does not multiply it.
        stack.push_back(look);
        if (t.mark == Mark::Bold) look.bold = true;
        if (t.mark == Mark::Color) look.color = t.color;
        if (t.mark == Mark::Size) look.size = t.size;
    }
    return spans;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const Token& t : tokenize(text))
        if (!t.tag || !t.matched) out += t.source;
    return out;
}

bool RichText::HasMarks(std::string_view text) {
    // Spares plain text the cost of tokenizing, as a mark cannot exist without '<'.
    if (text.find('<') == std::string_view::npos) return false;
    for (const Token& t : tokenize(text))
        if (t.tag && t.matched) return true;
    return false;
}

} // namespace engine
