/*
 * Draws immediate-mode controls into one full-screen ImGui window that BeginPass opens and EndPass
 * closes. Buttons, toggles and sliders are ImGui widgets set up by beginWidget and undone by
 * endWidget, while labels and boxes go straight to the window's draw list. They all read the tint,
 * text size and skin from s_state. BeginPass resets the tint, the id counter and the scroll depth,
 * but the skin and text size last until Reset.
 */
#include "engine/ui/GUI.h"

#include "engine/core/StaticReset.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

namespace engine {

namespace {
struct State {
    bool open = false;
    Color color = Color::white();
    int fontSize = 13;
    // Numbers widgets and scroll views in call order, so two buttons with the same text still get
    // different ImGui ids. An id stays with its widget only while the calls before it stay the
    // same from frame to frame.
    int nextId = 0;
    int scrollDepth = 0;
    GUISkin skin;
};
State s_state;
// Registered during static initialisation, so the hook is in place before any pass runs.
const bool s_reset = StaticReset::Register([] { GUI::Reset(); });

ImU32 toU32(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

int sizeOf(const GUIStyle& st) {
    return st.fontSize > 0 ? st.fontSize : s_state.fontSize;
}

// Starts one widget at `r` (relative to the current window); pops with endWidget.
void beginWidget(Rect r, const GUIStyle& st) {
    ImGui::PushID(s_state.nextId++);
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    // The scale is relative to the default size of 13: a style size of 26 gives 2.
    ImGui::SetWindowFontScale(static_cast<float>(sizeOf(st)) / 13.f);
    // ImGui multiplies this alpha into the colours it draws, so the text colour below is pushed
    // with alpha 1 and the tint's alpha is not applied to it twice.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, s_state.color.a);
    Color t = st.textColor * s_state.color;
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(t.r, t.g, t.b, 1));
    const bool filled = st.background.a > 0;
    if (filled) {
        // The style's fill holds under the pointer and while pressed too, a little lighter and darker.
        Color b = st.background * s_state.color;
        // Clamping keeps light fills in range: 0.9 * 1.15 = 1.035 becomes 1. Alpha is left as it
        // is.
        const auto tone = [&b](float k) {
            return ImVec4(std::clamp(b.r * k, 0.f, 1.f), std::clamp(b.g * k, 0.f, 1.f),
                          std::clamp(b.b * k, 0.f, 1.f), b.a);
        };
        ImGui::PushStyleColor(ImGuiCol_Button, tone(1));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, tone(1.15f));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, tone(0.85f));
    }
}
void endWidget(const GUIStyle& st) {
    // Four colours are the text and three button fills, one is the text alone. The style must be
    // the one given to beginWidget, or ImGui's colour stack goes out of balance.
    ImGui::PopStyleColor(st.background.a > 0 ? 4 : 1);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(static_cast<float>(s_state.fontSize) / 13.f);
    ImGui::PopID();
}

// Screen position of a rectangle of the current window.
ImVec2 screenPos(Rect r) {
    // Draw lists take screen pixels, so the scroll offset is taken off by hand. With the window at
    // y 50 and scrolled by 30, a rectangle at y 40 lands at 60.
    ImVec2 wp = ImGui::GetWindowPos();
    return ImVec2(wp.x + r.x - ImGui::GetScrollX(), wp.y + r.y - ImGui::GetScrollY());
}

// A text with rich-text marks, laid out by spans: each span's size, colour and weight (bold is drawn twice,
// one pixel apart).
void drawRichText(Rect r, std::string_view text, const GUIStyle& st) {
    const float size = static_cast<float>(sizeOf(st));
    ImFont* font = ImGui::GetFont();
    const std::vector<RichTextSpan> spans = RichText::Parse(text);
    auto px = [&](const RichTextSpan& s) { return s.size > 0 ? s.size : size; };
    RichMetrics m;
    m.width = [&](const RichTextSpan& s, std::string_view t) {
        // The extra pixel makes room for the second, shifted copy of bold text.
        return font->CalcTextSizeA(px(s), FLT_MAX, 0, t.data(), t.data() + t.size()).x + (s.bold ? 1.f : 0.f);
    };
    // Scales the font's ascent to the span: an ascent of 10 at font size 13 becomes 20 at 26
    // pixels.
    m.ascent = [&](const RichTextSpan& s) { return px(s) * font->Ascent / font->FontSize; };
    m.height = [&](const RichTextSpan& s) { return px(s); };
    const std::vector<RichLine> lines = TextLayout::BreakRich(spans, st.wordWrap ? r.width : 0, m);
    float blockW = 0, blockH = 0;
    for (const RichLine& l : lines) {
        blockW = std::max(blockW, l.width);
        blockH += l.height;
    }
    ImVec2 origin = screenPos(r);
    // The cast relies on both enums listing their alignments in the same numeric order.
    const TextAlign align = static_cast<TextAlign>(static_cast<int>(st.alignment));
    const Vector2 at = TextLayout::Place({origin.x, origin.y, r.width, r.height}, {blockW, blockH}, align);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Passing true intersects with the current clip, so text in a scroll view cannot spill out of
    // it.
    dl->PushClipRect(origin, ImVec2(origin.x + r.width, origin.y + r.height), true);
    float y = at.y;
    for (const RichLine& l : lines) {
        const float x0 = at.x + TextLayout::LineOffset(blockW, l.width, align);
        for (const RichPiece& p : l.pieces) {
            const RichTextSpan& s = spans[p.span];
            const ImU32 col = toU32((s.color ? *s.color : st.textColor) * s_state.color);
            // Lines up baselines of mixed sizes: in a line with ascent 20, a span with ascent 10
            // starts 10 pixels lower.
            ImVec2 pos(x0 + p.x, y + l.ascent - m.ascent(s));
            const char* b = p.text.c_str();
            dl->AddText(font, px(s), pos, col, b, b + p.text.size());
            if (s.bold) dl->AddText(font, px(s), ImVec2(pos.x + 1, pos.y), col, b, b + p.text.size());
        }
        y += l.height;
    }
    dl->PopClipRect();
}

void drawText(Rect r, std::string_view text, const GUIStyle& st) {
    if (text.empty()) return;
    if (st.richText && RichText::HasMarks(text)) {
        drawRichText(r, text, st);
        return;
    }
    const float size = static_cast<float>(sizeOf(st));
    const std::string t(text);
    const float wrap = st.wordWrap ? r.width : 0.f;
    ImFont* font = ImGui::GetFont();
    // Measured with the same wrap width that AddText gets below; otherwise the alignment would use
    // the wrong extent. A wrap of 0 means no wrapping.
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, t.c_str(), t.c_str() + t.size());
    // Reads the anchor as a cell of a 3 by 3 grid, row by row: value 4 gives 0.5 and 0.5, so text
    // 40 wide in a rectangle of 100 starts 30 in.
    const int a = static_cast<int>(st.alignment);
    const float fx = static_cast<float>(a % 3) * 0.5f, fy = static_cast<float>(a / 3) * 0.5f;
    ImVec2 origin = screenPos(r);
    ImVec2 pos(origin.x + (r.width - extent.x) * fx, origin.y + (r.height - extent.y) * fy);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(origin, ImVec2(origin.x + r.width, origin.y + r.height), true);
    dl->AddText(font, size, pos, toU32(st.textColor * s_state.color), t.c_str(), t.c_str() + t.size(), wrap);
    dl->PopClipRect();
}
} // namespace

bool GUI::active() {
    return s_state.open && ImGui::GetCurrentContext() != nullptr;
}

void GUI::Reset() {
    (void)s_reset;
    // Clears the open flag and scroll depth as well, so it belongs outside a BeginPass and EndPass
    // pair.
    s_state = State();
}

void GUI::BeginPass() {
    if (!ImGui::GetCurrentContext()) return;
    s_state.nextId = 0;
    s_state.scrollDepth = 0;
    s_state.color = Color::white();
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    // Without padding, positions in the window equal display pixels. Both style variables stay
    // pushed until EndPass pops them.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##ongui", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav);
    s_state.open = true;
}

void GUI::EndPass() {
    if (!s_state.open) return;
    // Closes scroll views the caller left open, since ImGui needs every child ended before its
    // parent window.
    while (s_state.scrollDepth > 0)
        EndScrollView();
    ImGui::End();
    ImGui::PopStyleVar(2);
    s_state.open = false;
}

GUISkin& GUI::skin() {
    return s_state.skin;
}

bool GUI::Button(Rect r, std::string_view text) {
    return Button(r, text, s_state.skin.button);
}
bool GUI::Button(Rect r, std::string_view text, const GUIStyle& style) {
    if (!active()) return false;
    beginWidget(r, style);
    // The copy supplies the terminating zero a string_view may lack. The text is also ImGui's
    // label, so anything from "##" on is not shown, and a width or height of 0 fits the text.
    bool clicked = ImGui::Button(std::string(text).c_str(), ImVec2(r.width, r.height));
    endWidget(style);
    return clicked;
}

void GUI::Label(Rect r, std::string_view text) {
    Label(r, text, s_state.skin.label);
}
void GUI::Label(Rect r, std::string_view text, const GUIStyle& style) {
    if (!active()) return;
    // Takes no widget id, so adding or removing a label does not shift the ids of later controls.
    drawText(r, text, style);
}

void GUI::Box(Rect r, std::string_view text) {
    Box(r, text, s_state.skin.box);
}
void GUI::Box(Rect r, std::string_view text, const GUIStyle& style) {
    if (!active()) return;
    if (style.background.a > 0) {
        ImVec2 p = screenPos(r);
        ImGui::GetWindowDrawList()->AddRectFilled(p, ImVec2(p.x + r.width, p.y + r.height),
                                                  toU32(style.background * s_state.color));
    }
    drawText(r, text, style);
}

bool GUI::Toggle(Rect r, bool value, std::string_view text) {
    return Toggle(r, value, text, s_state.skin.toggle);
}
bool GUI::Toggle(Rect r, bool value, std::string_view text, const GUIStyle& style) {
    if (!active()) return value;
    beginWidget(r, style);
    bool v = value;
    // Only the rectangle's position matters here; ImGui sizes the check box from the font and
    // text.
    ImGui::Checkbox(std::string(text).c_str(), &v);
    endWidget(style);
    return v;
}

float GUI::HorizontalSlider(Rect r, float value, float left, float right) {
    if (!active()) return value;
    beginWidget(r, s_state.skin.horizontalSlider);
    float v = value;
    ImGui::PushItemWidth(r.width);
    // The hidden label is the same for every slider; the id pushed by beginWidget tells them
    // apart.
    ImGui::SliderFloat("##slider", &v, left, right, "");
    ImGui::PopItemWidth();
    endWidget(s_state.skin.horizontalSlider);
    return v;
}

Vector2 GUI::BeginScrollView(Rect position, Vector2 scroll, Rect viewRect) {
    if (!active()) return scroll;
    ImGui::PushID(s_state.nextId++);
    ImGui::SetCursorPos(ImVec2(position.x, position.y));
    // The result can be ignored because ImGui wants EndChild whatever BeginChild returns.
    ImGui::BeginChild("##scroll", ImVec2(position.width, position.height), false,
                      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoBackground);
    ++s_state.scrollDepth;
    // The caller's position wins unless the user scrolled this frame.
    if (!ImGui::IsWindowHovered() || !ImGui::IsMouseDown(0)) {
        // ImGui applies a set scroll when the child next begins, so the position read below is the
        // one this frame is drawn with.
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    ImGui::SetCursorPos(ImVec2(viewRect.x, viewRect.y));
    // Gives the child its content size, from which ImGui derives the scroll range: a view 1000
    // high in an area of 300 scrolls by about 700.
    ImGui::Dummy(ImVec2(viewRect.width, viewRect.height));
    Vector2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
    return now;
}

void GUI::EndScrollView() {
    // The depth check makes a surplus call harmless.
    if (!active() || s_state.scrollDepth <= 0) return;
    // The child ends first because the id was pushed on the parent window's stack.
    ImGui::EndChild();
    ImGui::PopID();
    --s_state.scrollDepth;
}

Color GUI::color() {
    return s_state.color;
}
void GUI::color(Color c) {
    s_state.color = c;
}
int GUI::fontSize() {
    return s_state.fontSize;
}
void GUI::fontSize(int px) {
    s_state.fontSize = px > 0 ? px : 13;
}

bool GUI::mouseDown() {
    return active() && ImGui::IsMouseClicked(0);
}
bool GUI::mouseHeld() {
    return active() && ImGui::IsMouseDown(0);
}
bool GUI::mouseUp() {
    return active() && ImGui::IsMouseReleased(0);
}

} // namespace engine
