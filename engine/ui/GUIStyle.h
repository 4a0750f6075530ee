#pragma once
// Looks of the immediate-mode overlay's controls: a style per kind of control and a skin holding one of each
// ("box", "button", "label", "toggle", "horizontalSlider"). GUI::skin() is the current skin; a control drawn
// without a style uses its kind's style from it. A font size of 0 means the overlay's GUI::fontSize().
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace engine {

struct GUIStyle {
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
    Color background = Color(0, 0, 0, 0); ///< filled behind the control (transparent: the control's own look)
    bool wordWrap = false;
    bool richText = true; ///< labels and boxes draw <b>, <color=...> and <size=...> marks (RichText.h)
};

struct GUISkin {
    GUIStyle box{0, TextAnchor::UpperCenter, Color::white(), Color(0.1f, 0.1f, 0.1f, 0.7f), false};
    GUIStyle button{0, TextAnchor::MiddleCenter, Color::white(), Color(0, 0, 0, 0), false};
    GUIStyle label{0, TextAnchor::UpperLeft, Color::white(), Color(0, 0, 0, 0), true};
    GUIStyle toggle{0, TextAnchor::MiddleLeft, Color::white(), Color(0, 0, 0, 0), false};
    GUIStyle horizontalSlider{};
};

} // namespace engine
