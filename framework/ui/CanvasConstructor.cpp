/*
 * Assembles widgets from plain objects: every builder goes through the shortest AddObject, which
 * creates the object and hands back its rectangle transform, then adds components and links them
 * to each other. Composite widgets nest the simpler builders, so a button, a toggle and an input
 * field all get their label from AddText, and every text shares one cached font. The builders are
 * static and keep no record of what they made; the caller holds the returned pointers. Only a
 * constructed instance remembers something, its stretched base object.
 */
#include "framework/ui/CanvasConstructor.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace KWB {

namespace {

// Shared by every text built here; filled by `defaultFont` and dropped by the reset hook
// registered there.
std::shared_ptr<engine::Font> s_defaultFont;

// The cast is unchecked, so pass only objects created with a rectangle transform, as the callers
// in this file do.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// Maps channels of 0 to 255 onto 0 to 1 without clamping; an alpha of 175, for example, becomes
// about 0.69.
engine::Color Color32(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

// The size delta is added to the span between the anchors, so with the anchors on the parent's
// corners a zero delta gives exactly the parent's size, and the object follows later resizes.
void Stretch(engine::RectTransform* rt) {
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
}

// `Group` decides the direction of the layout; the spacing and padding calls must exist on it.
// AddObject fills `rt` through its reference parameter, so the null never reaches the caller.
template <class Group> engine::RectTransform* AddLayout(engine::RectTransform* parent, const char* name) {
    engine::RectTransform* rt = nullptr;
    engine::GameObject* go = CanvasConstructor::AddObject(name, parent, rt);
    auto* group = go->AddComponent<Group>();
    group->spacing(7);
    group->padding({3, 3, 3, 3});
    return rt;
}

} // namespace

CanvasConstructor::ChangeToggle::ChangeToggle(engine::Image* background_, engine::Text* label_,
                                              engine::Toggle* toggle_)
    : background(background_), label(label_), toggle(toggle_) {}

// Moves the flag by its anchors alone, so it fits its half only while its size delta stays zero,
// as AddToggle sets it. In a toggle 100 units wide the flag covers 0 to 50 when on and 50 to 100
// when off.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // A missing flag image skips only the repainting; the event below is still raised.
    if (engine::Image* flag = background.get()) {
        auto* rt = flag->rectTransform();
        if (isOn) {
            rt->anchorMin({0, 0});
            rt->anchorMax({0.5f, 1});
            flag->color(Color32(150, 220, 160, 255));
        } else {
            rt->anchorMin({0.5f, 0});
            rt->anchorMax({1, 1});
            flag->color(Color32(215, 160, 160, 255));
        }
    }
    if (!OnChangeEvent.empty()) OnChangeEvent(this, isOn);
}

// AddObject has to run first, because it sets the `rt` that Stretch and `baseTran` use. Both
// members refer to the same object.
CanvasConstructor::CanvasConstructor(const std::string& nameObj, engine::RectTransform* canvasRect) {
    engine::RectTransform* rt = nullptr;
    baseObject = engine::Ref<engine::GameObject>(AddObject(nameObj, canvasRect, rt));
    Stretch(rt);
    baseTran = engine::Ref<engine::RectTransform>(rt);
}

// No parent is passed, which makes this a root object. Whatever `rectTransform` held before is
// overwritten.
engine::Canvas* CanvasConstructor::CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                                engine::RectTransform*& rectTransform) {
    engine::GameObject* go = engine::GameObject::Create(nameObj, true);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode(renderMode);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->screenMatchMode(engine::ScreenMatchMode::Expand);
    go->AddComponent<engine::GraphicRaycaster>();
    rectTransform = RectOf(go);
    return canvas;
}

engine::RectTransform* CanvasConstructor::CreateCanvas(const std::string& nameObj,
                                                       engine::RenderMode renderMode, int sortingOrder) {
    engine::RectTransform* rect = nullptr;
    engine::Canvas* canvas = CreateCanvas(nameObj, renderMode, rect);
    canvas->sortingOrder(sortingOrder);
    return rect;
}

// The one place where non-root objects are created; it leaves anchors, pivot and size as the
// engine sets them, so callers that need a certain placement must set it afterwards.
engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent,
                                                 engine::RectTransform*& rectTran) {
    engine::GameObject* go = engine::GameObject::Create(name, parent, true);
    rectTran = RectOf(go);
    return go;
}

// `rect.width` and `rect.height` are size deltas, not always final sizes. Where the two anchors of
// an axis coincide the delta is the size itself; where they are apart it is added to the span:
// under a parent 200 units wide, anchors 0 to 1 with a width of -20 give 180.
engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::RectTransform* parent,
                                                 engine::RectTransform*& rectTran, engine::Vector4 anchor,
                                                 engine::Rect rect, float pivotX, float pivotY) {
    engine::GameObject* go = AddObject(name, parent, rectTran);
    rectTran->pivot({pivotX, pivotY});
    rectTran->anchorMin({anchor.x, anchor.y});
    rectTran->anchorMax({anchor.z, anchor.w});
    rectTran->anchoredPosition({rect.x, rect.y});
    rectTran->sizeDelta({rect.width, rect.height});
    return go;
}

// For callers that need only the object; the rectangle transform is still reachable through it.
engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::RectTransform* parent,
                                                 engine::Vector4 anchor, engine::Rect rect, float pivotX,
                                                 float pivotY) {
    engine::RectTransform* rt = nullptr;
    return AddObject(name, parent, rt, anchor, rect, pivotX, pivotY);
}

engine::RectTransform* CanvasConstructor::AddHorizontal(engine::RectTransform* parent) {
    return AddLayout<engine::HorizontalLayoutGroup>(parent, "Horizontal");
}

engine::RectTransform* CanvasConstructor::AddVertical(engine::RectTransform* parent) {
    return AddLayout<engine::VerticalLayoutGroup>(parent, "Vertical");
}

std::shared_ptr<engine::Font> CanvasConstructor::defaultFont() {
    // A function-local static registers the hook once, on the first call, however often the font
    // is asked for. After a reset the pointer is empty and the next call looks the font up again.
    static const bool reset = engine::StaticReset::Register([] { s_defaultFont.reset(); });
    (void)reset;
    // Only a found font is kept: an empty result leaves the pointer empty, so the next call tries
    // again.
    if (!s_defaultFont) s_defaultFont = engine::Font::Find("Arial.ttf");
    return s_defaultFont;
}

engine::Text* CanvasConstructor::AddText(engine::RectTransform* parent, engine::Vector4 anchor,
                                         engine::Rect rect, float pivotX, float pivotY) {
    engine::GameObject* go = AddObject("Text", parent, anchor, rect, pivotX, pivotY);
    auto* text = go->AddComponent<engine::Text>();
    text->font(defaultFont());
    text->resizeTextForBestFit(true);
    text->color(engine::Color::black());
    text->alignment(engine::TextAnchor::MiddleCenter);
    return text;
}

// The height becomes a size delta. With both y anchors at 0.5 a height of 30 gives a text 30 units
// tall; with y anchors 0 and 1 in a parent 100 units tall it gives 130. The default of 0 fills the
// area between the anchors exactly.
engine::Text* CanvasConstructor::AddText(engine::RectTransform* parent, engine::Vector2 anchorMin,
                                         engine::Vector2 anchorMax, float height) {
    return AddText(parent, {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, {0, 0, 0, height}, 0.5f,
                   0.5f);
}

// The new button is not sized or positioned here; that is left to the caller or to a layout group
// on the parent.
engine::Button* CanvasConstructor::AddButton(engine::RectTransform* parent, const std::string& label,
                                             ClickCallback onClick) {
    engine::RectTransform* rt = nullptr;
    engine::GameObject* go = AddObject("Button", parent, rt);
    auto* image = go->AddComponent<engine::Image>();
    image->color(Color32(255, 255, 255, 175));
    auto* button = go->AddComponent<engine::Button>();
    // The image must exist before this line, since it is the graphic the button tints for its
    // states.
    button->targetGraphic(engine::Ref<engine::Graphic>(image));
    AddText(rt, {0, 0}, {1, 1})->text(label);
    // An empty callback is not added, so a button may be built without a listener.
    if (onClick) button->onClick().AddListener(std::move(onClick));
    return button;
}

// The order of the last steps matters: the start state is set before any listener exists, painted
// by a direct call, and only then is the caller's callback attached. Attaching it earlier would
// report the start state as a change.
engine::Toggle* CanvasConstructor::AddToggle(engine::RectTransform* parent, const std::string& label,
                                             bool isOn, ChangeCallback onChange) {
    engine::RectTransform* rt = nullptr;
    engine::GameObject* go = AddObject("Toggle", parent, rt);
    go->AddComponent<engine::Image>()->color({0.8f, 0.8f, 0.8f, 1});
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->transition(engine::SelectableTransition::None);

    engine::RectTransform* flagRt = nullptr;
    engine::GameObject* flagGo = AddObject("Flag", rt, flagRt);
    // The flag gets its width from the anchors that OnChange sets, so no extra size may remain.
    flagRt->sizeDelta({0, 0});
    auto* flag = flagGo->AddComponent<engine::Image>();
    engine::Text* text = AddText(rt, {0, 0}, {1, 1});

    // The listener owns the state shown; it lives as long as the toggle's listener list.
    auto change = std::make_shared<ChangeToggle>(flag, text, toggle);
    toggle->graphic(engine::Ref<engine::Graphic>(flag));
    text->text(label);
    toggle->isOn(isOn);
    toggle->onValueChanged().AddListener(
        engine::Delegate<void(bool)>::Owned(toggle, [change](bool v) { change->OnChange(v); }));
    // Setting `isOn` above reached no listener of ours, so without this call the flag would keep
    // its default anchors and colour until the first change.
    change->OnChange(isOn);
    if (onChange) change->OnChangeEvent.Add(std::move(onChange));
    return toggle;
}

// The view itself serves as the viewport, so the image and mask that clip the content sit on the
// same object as the scroll component. The caller still has to size the view through `viewTran`.
engine::RectTransform* CanvasConstructor::AddRectView(engine::RectTransform* parent, float contentHeight,
                                                      engine::RectTransform*& viewTran) {
    engine::GameObject* view = AddObject("RectView", parent, viewTran);
    viewTran->pivot({0.5f, 1});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    scroll->viewport(engine::Ref<engine::RectTransform>(viewTran));
    view->AddComponent<engine::Image>()->color({0.8f, 0.8f, 0.8f, 0.3f});
    view->AddComponent<engine::Mask>();

    engine::RectTransform* content = nullptr;
    AddObject("Content", viewTran, content);
    // With the pivot and both y anchors at the top edge, the height is exactly `contentHeight` and
    // a later change of it grows the strip downwards. Content of 600 in a view of 200 leaves 400
    // units to scroll.
    content->pivot({0.5f, 1});
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->sizeDelta({0, contentHeight});
    scroll->content(engine::Ref<engine::RectTransform>(content));
    return content;
}

// The text must be a child made before `textComponent` is set, as the field writes what is typed
// into it.
engine::InputField* CanvasConstructor::AddInputField(engine::RectTransform* parent) {
    engine::RectTransform* rt = nullptr;
    engine::GameObject* go = AddObject("InputField", parent, rt);
    go->AddComponent<engine::Image>();
    auto* field = go->AddComponent<engine::InputField>();
    field->transition(engine::SelectableTransition::None);
    engine::Text* text = AddText(rt, {0, 0}, {1, 1});
    // Typed markup stays visible as plain characters instead of being read as formatting.
    text->supportRichText(false);
    field->textComponent(engine::Ref<engine::Text>(text));
    return field;
}

} // namespace KWB
