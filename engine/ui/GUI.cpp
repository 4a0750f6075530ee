#include "engine/ui/GUI.h"

#include "engine/core/StaticReset.h"

#include <imgui.h>

#include <string>

namespace engine {

namespace {
struct State {
    bool open = false;
    Color color = Color::white();
    int fontSize = 13;
    int nextId = 0;
    int scrollDepth = 0;
};
State s_state;
const bool s_reset = StaticReset::Register([] { GUI::Reset(); });

ImU32 toU32(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Starts one widget at `r` (relative to the current window); pops with endWidget.
void beginWidget(Rect r) {
    ImGui::PushID(s_state.nextId++);
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    ImGui::SetWindowFontScale(static_cast<float>(s_state.fontSize) / 13.f);
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, s_state.color.a);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(s_state.color.r, s_state.color.g, s_state.color.b, 1));
}
void endWidget() {
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::PopID();
}
} // namespace

bool GUI::active() {
    return s_state.open && ImGui::GetCurrentContext() != nullptr;
}

void GUI::Reset() {
    (void)s_reset;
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
    while (s_state.scrollDepth > 0)
        EndScrollView();
    ImGui::End();
    ImGui::PopStyleVar(2);
    s_state.open = false;
}

bool GUI::Button(Rect r, std::string_view text) {
    if (!active()) return false;
    beginWidget(r);
    bool clicked = ImGui::Button(std::string(text).c_str(), ImVec2(r.width, r.height));
    endWidget();
    return clicked;
}

void GUI::Label(Rect r, std::string_view text) {
    if (!active()) return;
    ImVec2 wp = ImGui::GetWindowPos();
    ImVec2 pos(wp.x + r.x - ImGui::GetScrollX(), wp.y + r.y - ImGui::GetScrollY());
    std::string t(text);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(pos, ImVec2(pos.x + r.width, pos.y + r.height), true);
    dl->AddText(ImGui::GetFont(), static_cast<float>(s_state.fontSize), pos, toU32(s_state.color), t.c_str(),
                t.c_str() + t.size(), r.width);
    dl->PopClipRect();
}

bool GUI::Toggle(Rect r, bool value, std::string_view text) {
    if (!active()) return value;
    beginWidget(r);
    bool v = value;
    ImGui::Checkbox(std::string(text).c_str(), &v);
    endWidget();
    return v;
}

float GUI::HorizontalSlider(Rect r, float value, float left, float right) {
    if (!active()) return value;
    beginWidget(r);
    float v = value;
    ImGui::PushItemWidth(r.width);
    ImGui::SliderFloat("##slider", &v, left, right, "");
    ImGui::PopItemWidth();
    endWidget();
    return v;
}

Vector2 GUI::BeginScrollView(Rect position, Vector2 scroll, Rect viewRect) {
    if (!active()) return scroll;
    ImGui::PushID(s_state.nextId++);
    ImGui::SetCursorPos(ImVec2(position.x, position.y));
    ImGui::BeginChild("##scroll", ImVec2(position.width, position.height), false,
                      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoBackground);
    ++s_state.scrollDepth;
    // The caller's position wins unless the user scrolled this frame.
    if (!ImGui::IsWindowHovered() || !ImGui::IsMouseDown(0)) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    ImGui::SetCursorPos(ImVec2(viewRect.x, viewRect.y));
    ImGui::Dummy(ImVec2(viewRect.width, viewRect.height));
    Vector2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
    return now;
}

void GUI::EndScrollView() {
    if (!active() || s_state.scrollDepth <= 0) return;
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
