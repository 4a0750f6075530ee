// Rich-text marks: which tags count, what is left as text, and lines of spans.
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The defaults describe an unmarked span: not bold, no colour and size 0. In fixedMetrics size 0
// means "no size set" and scales by 1, not by 0.
RichTextSpan span(std::string text, bool bold = false, std::optional<Color> color = {}, float size = 0) {
    return RichTextSpan{std::move(text), bold, color, size};
}

TEST(RichTextTest, MarksAndWhatStaysText) {
    // Hex 80 is 128, and 128 / 255 = 0.5019608, so this is the green and the alpha expected from
    // #00800080.
    const Color red{1, 0, 0}, half{0, 0.5019608f, 0, 0.5019608f};
    struct Case {
        const char* name;
        const char* text;
        std::vector<RichTextSpan> spans;
    };
    const Case cases[] = {
        {"plain", "just text", {span("just text")}},
        {"bold", "a<b>b</b>c", {span("a"), span("b", true), span("c")}},
        {"nested colour and size",
         "<color=#ff0000>r<size=30>R</size></color>",
         {span("r", false, red), span("R", false, red, 30)}},
        {"hex with alpha", "<color=#00800080>g</color>", {span("g", false, half)}},
        {"short hex and name", "<color=#f00>x</color><color=Red>y</color>", {span("xy", false, red)}},
        {"quoted value", "<size=\"12\">s</size>", {span("s", false, {}, 12)}},
        {"italic is removed", "<i>it</i>", {span("it")}},
        {"unclosed", "<b>open", {span("<b>open")}},
        {"stray closing", "x</b>", {span("x</b>")}},
        {"unknown tag", "<u>u</u>", {span("<u>u</u>")}},
        {"bad colour", "<color=#12>c</color>", {span("<color=#12>c</color>")}},
        {"bad size", "<size=-3>s</size><size=big>t</size>", {span("<size=-3>s</size><size=big>t</size>")}},
        {"misnested: the inner pair holds",
         "<b><color=red>x</b></color>",
         {span("<b>"), span("x</b>", false, red)}},
        {"comparison signs", "1 < 2 > 0", {span("1 < 2 > 0")}},
        {"unclosed outer, closed inner", "<size=20>a<b>b</b>", {span("<size=20>a"), span("b", true)}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        // Neighbouring runs with equal marks must come back as one span: the x and y cases, both
        // red, give a single "xy". A rejected tag likewise stays inside the text around it.
        EXPECT_EQ(RichText::Parse(c.text), c.spans) << c.name;
        std::string joined;
        for (auto& s : c.spans)
            joined += s.text;
        // The expected plain text is built from the same table, so Strip and Parse cannot disagree
        // about which tags count.
        EXPECT_EQ(RichText::Strip(c.text), joined) << c.name;
        // One span can still be marked: "<i>it</i>" gives the plain span "it", which differs from
        // the raw text, so HasMarks must be true. The empty text has no spans and counts as
        // unmarked.
        bool marked = c.spans.size() > 1 || (c.spans.size() == 1 && !(c.spans[0] == span(c.text)));
        EXPECT_EQ(RichText::HasMarks(c.text), marked) << c.name;
    }
}

// Every code point is 10 wide (20 at size 2); ascent and height follow the size.
RichMetrics fixedMetrics() {
    RichMetrics m;
    auto scale = [](const RichTextSpan& s) { return s.size > 0 ? s.size : 1.f; };
    // The lambdas hold scale by copy, so they stay valid after this function returns.
    m.width = [scale](const RichTextSpan& s, std::string_view t) {
        return 10.f * scale(s) * static_cast<float>(TextLayout::CodePoints(t));
    };
    m.ascent = [scale](const RichTextSpan& s) { return 8.f * scale(s); };
    m.height = [scale](const RichTextSpan& s) { return 12.f * scale(s); };
    return m;
}

TEST(RichTextTest, LinesOfSpansWrapAtSpacesAndBreaks) {
    // The wrap point lies inside the bold span and the break between two tags, so one span has to
    // be split over two lines.
    const auto spans = RichText::Parse("ab <b>cd ef</b>\n<size=2>g</size>");
    auto lines = TextLayout::BreakRich(spans, 55, fixedMetrics());
    ASSERT_EQ(lines.size(), 3u);
    // "ab cd" fits 50; the space before "ef" is dropped at the wrap.
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_EQ(lines[0].pieces[0].text, "ab ");
    EXPECT_EQ(lines[0].pieces[1].text, "cd");
    // Three code points, "ab ", come before this piece: 3 x 10 = 30.
    EXPECT_FLOAT_EQ(lines[0].pieces[1].x, 30);
    EXPECT_FLOAT_EQ(lines[0].width, 50);
    ASSERT_EQ(lines[1].pieces.size(), 1u);
    EXPECT_EQ(lines[1].pieces[0].text, "ef");
    // A piece holds an index into the parsed spans, and its style is looked up there.
    EXPECT_TRUE(spans[lines[1].pieces[0].span].bold);
    // Size 2 doubles the base height of 12 and the base ascent of 8.
    EXPECT_FLOAT_EQ(lines[2].height, 24);
    EXPECT_FLOAT_EQ(lines[2].ascent, 16);
    // Without a wrap width only the break splits.
    EXPECT_EQ(TextLayout::BreakRich(spans, 0, fixedMetrics()).size(), 2u);
    // An empty line keeps the height of its span.
    auto blank = TextLayout::BreakRich(RichText::Parse("a\n\nb"), 0, fixedMetrics());
    ASSERT_EQ(blank.size(), 3u);
    EXPECT_TRUE(blank[1].pieces.empty());
    EXPECT_FLOAT_EQ(blank[1].height, 12);
}

} // namespace
