#pragma once
// Builds user-interface objects in code. A canvas made here is a root object with a canvas of the given
// render mode, a canvas scaler that scales with the screen size (match mode Expand) and a graphic raycaster.
// Every other object is a new object with a rectangle transform, placed in its parent's local space. Anchors
// and pivots are fractions of the parent's rectangle, (0, 0) its lower left corner; sizes are canvas units.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace KWB {

class CanvasConstructor {
public:
    /// The two parts of a built toggle that show its state: the flag image and the label.
    class ChangeToggle {
    public:
        ChangeToggle(engine::Image* background, engine::Text* label, engine::Toggle* toggle);
        /// On: a green flag over the left half; off: a red flag over the right half. Then raises
        /// OnChangeEvent.
        void OnChange(bool isOn);

        engine::Ref<engine::Image> background;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Toggle> toggle;
        engine::Event<ChangeToggle*, bool> OnChangeEvent;
    };
    using ChangeCallback = engine::Delegate<void(ChangeToggle*, bool)>;
    using ClickCallback = engine::Delegate<void()>;

    /// Makes `baseObject` named `nameObj` under `canvasRect`, stretched over it.
    CanvasConstructor(const std::string& nameObj, engine::RectTransform* canvasRect);
    virtual ~CanvasConstructor() = default;

    /// A root canvas object named `nameObj`; its rectangle transform is given back in `rectTransform`.
    static engine::Canvas* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                        engine::RectTransform*& rectTransform);
    /// The same with the canvas's sorting order set; answers the rectangle transform.
    static engine::RectTransform* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                               int sortingOrder);

    /// A new object with a rectangle transform under `parent`.
    static engine::GameObject* AddObject(const std::string& name, engine::Transform* parent,
                                         engine::RectTransform*& rectTran);
    /// The same, then pivot, anchors (x, y)..(z, w), anchored position (rect.x, rect.y) and size delta.
    static engine::GameObject* AddObject(const std::string& name, engine::RectTransform* parent,
                                         engine::RectTransform*& rectTran, engine::Vector4 anchor,
                                         engine::Rect rect, float pivotX = 0.5f, float pivotY = 0.5f);
    static engine::GameObject* AddObject(const std::string& name, engine::RectTransform* parent,
                                         engine::Vector4 anchor, engine::Rect rect, float pivotX = 0.5f,
                                         float pivotY = 0.5f);

    /// A row (column) with spacing 7 and an inner margin of 3 on every side.
    static engine::RectTransform* AddHorizontal(engine::RectTransform* parent);
    static engine::RectTransform* AddVertical(engine::RectTransform* parent);

    /// A "Text" in the built-in font, best fit, black, middle centre.
    static engine::Text* AddText(engine::RectTransform* parent, engine::Vector4 anchor, engine::Rect rect,
                                 float pivotX = 0.5f, float pivotY = 0.5f);
    /// A text between two anchors; with a height it keeps that height around the anchors' centre.
    static engine::Text* AddText(engine::RectTransform* parent, engine::Vector2 anchorMin,
                                 engine::Vector2 anchorMax, float height = 0);
    /// A half-transparent white "Button" with a stretched label; `onClick` joins its click listeners.
    static engine::Button* AddButton(engine::RectTransform* parent, const std::string& label,
                                     ClickCallback onClick);
    /// A two-state "Toggle" with a coloured flag; `onChange` hears later changes, not the start state.
    static engine::Toggle* AddToggle(engine::RectTransform* parent, const std::string& label, bool isOn,
                                     ChangeCallback onChange);
    /// A vertical scroll view "RectView" (given back in `viewTran`); answers its "Content", a full-width
    /// strip of `contentHeight` hanging from the view's top.
    static engine::RectTransform* AddRectView(engine::RectTransform* parent, float contentHeight,
                                              engine::RectTransform*& viewTran);
    /// An "InputField" with a stretched plain text.
    static engine::InputField* AddInputField(engine::RectTransform* parent);

    /// The built-in font, loaded on first use and kept.
    static std::shared_ptr<engine::Font> defaultFont();

    engine::Ref<engine::GameObject> baseObject;
    engine::Ref<engine::RectTransform> baseTran;
};

} // namespace KWB
