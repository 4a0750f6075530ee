#pragma once
// The immediate-mode overlay used from OnGUI hooks, drawn with Dear ImGui over the frame. Rectangles are
// pixels from the top-left corner, y down; inside a scroll view they are relative to its view rectangle.
// With no ImGui context (the null renderer, tests without an overlay) every call answers its default
// (buttons false, toggles and sliders their given value) and nothing is drawn.
// @warning Call only from OnGUI (during the overlay pass).
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GUIStyle.h"

#include <string_view>

namespace engine {

class GUI {
public:
    /// Whether an overlay pass is running (an ImGui context exists and a frame is open).
    static bool active();
    /// The current skin (reset with the overlay); controls without a style use its styles.
    static GUISkin& skin();
    /// A push button; true in the frame it was clicked. Its text has the style's (or skin's) font size.
    static bool Button(Rect position, std::string_view text);
    static bool Button(Rect position, std::string_view text, const GUIStyle& style);
    /// Text placed in `position` by the style's alignment, in its font size and colour.
    static void Label(Rect position, std::string_view text);
    static void Label(Rect position, std::string_view text, const GUIStyle& style);
    /// A filled box with its text (at the top centre in the skin's box style).
    static void Box(Rect position, std::string_view text);
    static void Box(Rect position, std::string_view text, const GUIStyle& style);
    /// A check box; answers the new state.
    static bool Toggle(Rect position, bool value, std::string_view text);
    static bool Toggle(Rect position, bool value, std::string_view text, const GUIStyle& style);
    /// A horizontal slider between `leftValue` and `rightValue`; answers the new value.
    static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue);
    /// Starts a scrolled area of `position` showing `viewRect`; answers the scroll position.
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect);
    /// Closes the area of BeginScrollView.
    static void EndScrollView();

    /// Tint (with alpha) of what is drawn next.
    static Color color();
    static void color(Color c);
    /// Text size in pixels (13 by default).
    static int fontSize();
    static void fontSize(int px);

    /// The left mouse button went down / is held / went up this frame (false without an overlay).
    static bool mouseDown();
    static bool mouseHeld();
    static bool mouseUp();

    /// Opens the pass's full-screen window (the overlay driver calls this after ImGui::NewFrame).
    static void BeginPass();
    /// Closes it (before ImGui::Render).
    static void EndPass();
    /// Drops the overlay state (colour, size, scroll areas).
    static void Reset();
};

} // namespace engine
