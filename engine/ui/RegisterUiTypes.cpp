/*
 * Makes the UI components known to the rest of the engine by name, so that data, cloning and
 * animation can reach their values. One function fills the type registry, binds a few properties
 * for animation tracks, then installs the UI system and a frame callback that feeds pointer
 * events. Base types such as Graphic, Selectable and LayoutGroup are registered ahead of the types
 * that name them in Base, and new entries should keep that order. Property goes through a getter
 * and setter pair, while Field is bound to the data member itself.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/animation/AnimationBindings.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/PressReleaseTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// "font": a font name ("Arial.ttf") or resource path; unknown names fall back to the default font.
FieldInfo fontField() {
    // Built by hand because the data holds a name while the component holds a font object, so
    // reading needs a lookup that a plain member or accessor binding would not do.
    FieldInfo f;
    f.name = "font";
    f.read = [](const nlohmann::json& j, void* obj, LoadContext& ctx) {
        auto* t = static_cast<Text*>(obj);
        // An explicit null is passed on as a null font and skips the lookup.
        if (j.is_null()) return t->font(nullptr);
        // Any other non-string value, such as a number, is reported through the load context and
        // leaves the font as it was.
        if (!j.is_string()) return ctx.Error("expected a font name");
        t->font(Font::Find(j.get<std::string>()));
    };
    // Copying hands over the font the source already has, so no name is looked up again and the
    // clone context is not needed.
    f.copy = [](const void* src, void* dst, CloneContext&) {
        static_cast<Text*>(dst)->font(static_cast<const Text*>(src)->font());
    };
    return f;
}
} // namespace

// Meant to run once: each call also adds a frame callback at the end, so a second call would have
// pointer events processed twice per frame.
void RegisterUiTypes() {
    // Gives GameObject a callback that makes RectTransforms, so the core code can create one
    // without knowing how the UI type is built.
    GameObject::SetRectTransformFactory([] { return std::make_unique<RectTransform>(); });

    // Records describe plain value types: they have no Base and are not components, only named
    // parts. They are registered ahead of the components.
    TypeRegistry::Record<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    // Listed member by member, so each state's colour and the multiplier have their own key in
    // data.
    TypeRegistry::Record<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);

    // Animation tracks that name these properties.
    AnimationBindings::RegisterProperty(
        typeid(CanvasGroup), "alpha", PropertyKind::Float,
        [](Component* c, const float* v) { static_cast<CanvasGroup*>(c)->alpha(v[0]); });
    // The cast is unchecked and relies on the typeid given here: the callback must only ever
    // receive an Image. Going through the setter lets an animated change take the same path as one
    // made by script.
    AnimationBindings::RegisterProperty(
        typeid(Image), "fillAmount", PropertyKind::Float,
        [](Component* c, const float* v) { static_cast<Image*>(c)->fillAmount(v[0]); });
    // The property kind decides how many floats the callback may read: one for Float, two for
    // Vector2.
    AnimationBindings::RegisterProperty(typeid(RectTransform), "anchoredPosition", PropertyKind::Vector2,
                                        [](Component* c, const float* v) {
                                            // v[0] is x and v[1] is y, so {30, -20} places the
                                            // pivot 30 right of and 20 below the anchors'
                                            // reference point.
                                            static_cast<RectTransform*>(c)->anchoredPosition({v[0], v[1]});
                                        });
    // These five values are all that a RectTransform stores on top of Transform; the offsets and
    // rect() are derived from them and need no entry. Each accessor name appears twice because
    // getter and setter are overloads, and the parameter types of Property select the right one.
    // Loaded anchors therefore pass through the setters that clamp them to 0..1.
    TypeRegistry::Component<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::anchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::anchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::pivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::anchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::sizeDelta);

    // The camera reference is bound to its member, unlike the other canvas values, so storing it
    // runs no setter.
    TypeRegistry::Component<Canvas>("Canvas")
        .Base<Behaviour>()
        .Property("renderMode", &Canvas::renderMode, &Canvas::renderMode)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::sortingOrder)
        .Property("sortingLayerName", &Canvas::sortingLayerName, &Canvas::sortingLayerName)
        .Property("pixelPerfect", &Canvas::pixelPerfect, &Canvas::pixelPerfect)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::m_worldCamera)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::planeDistance);
    // Every scaler value goes through its setter, so a loaded value takes the same path as one set
    // by script.
    TypeRegistry::Component<CanvasScaler>("CanvasScaler")
        .Base<Behaviour>()
        .Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::uiScaleMode)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::scaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution,
                  &CanvasScaler::referenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::screenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::matchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::referencePixelsPerUnit);
    // The animation binding for alpha above uses this same setter, so a track and loaded data act
    // on the group in the same way.
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Base<Behaviour>()
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::alpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::interactable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::blocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::ignoreParentGroups);

    // Holds the entries common to Image and Text, which name Graphic as their Base instead of
    // repeating colour and raycast target.
    TypeRegistry::Component<Graphic>("Graphic")
        .Base<Behaviour>()
        .Property("color", &Graphic::color, &Graphic::color)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::raycastTarget);
    // The key imageType differs from the accessor name type on purpose; renaming it to match would
    // collide with the key that selects the component.
    TypeRegistry::Component<Image>("Image")
        .Base<Graphic>()
        .Property("sprite", &Image::sprite, &Image::sprite)
        .Property("imageType", &Image::type, &Image::type) // "type" names the component in data
        .Property("fillMethod", &Image::fillMethod, &Image::fillMethod)
        .Property("fillOrigin", &Image::fillOrigin, &Image::fillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::fillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::fillAmount)
        .Property("preserveAspect", &Image::preserveAspect, &Image::preserveAspect);
    // The builder is kept in a variable, unlike the others, because its type info is needed once
    // more after the chain to add the font.
    auto text = TypeRegistry::Component<Text>("Text");
    text.Base<Graphic>()
        .Property("text", &Text::text, &Text::text)
        .Property("fontSize", &Text::fontSize, &Text::fontSize)
        .Property("alignment", &Text::alignment, &Text::alignment)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::resizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::resizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::resizeTextMaxSize)
        .Property("supportRichText", &Text::supportRichText, &Text::supportRichText)
        .Property("lineSpacing", &Text::lineSpacing, &Text::lineSpacing)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::horizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::verticalOverflow);
    // Appended straight to the field list, since the font entry brings its own read and copy
    // functions instead of a member or accessor pair.
    text.info().fields.push_back(fontField());
    // Based on Behaviour, not Graphic, so effectColor is a value of its own and the outline has no
    // color or raycastTarget entry.
    TypeRegistry::Component<Outline>("Outline")
        .Base<Behaviour>()
        .Property("effectColor", &Outline::effectColor, &Outline::effectColor)
        .Property("effectDistance", &Outline::effectDistance, &Outline::effectDistance)
        .Property("useGraphicAlpha", &Outline::useGraphicAlpha, &Outline::useGraphicAlpha);
    TypeRegistry::Component<Mask>("Mask").Base<Behaviour>().Property(
        "showMaskGraphic", &Mask::showMaskGraphic, &Mask::showMaskGraphic);

    // The common base of Button, Toggle, Slider, Scrollbar and InputField; an entry added here
    // reaches all five. The target graphic and the colours are stored directly, whereas
    // interactable and transition run their setters.
    TypeRegistry::Component<Selectable>("Selectable")
        .Base<Behaviour>()
        .Property("interactable", &Selectable::interactable, &Selectable::interactable)
        .Field("targetGraphic", &Selectable::m_targetGraphic)
        .Property("transition", &Selectable::transition, &Selectable::transition)
        .Field("colors", &Selectable::m_colors);
    // Adds only the click event; interactable, transition and colours come from the Selectable
    // entry.
    TypeRegistry::Component<Button>("Button").Base<Selectable>().Field("onClick", &Button::m_onClick);
    // Has no Selectable base, so keys such as interactable or colors are not among its entries.
    TypeRegistry::Component<PressReleaseTrigger>("PressReleaseTrigger")
        .Base<Behaviour>()
        .Field("onPointerDown", &PressReleaseTrigger::m_onPointerDown)
        .Field("onPointerUp", &PressReleaseTrigger::m_onPointerUp);
    // isOn is written to the member directly, so loading a toggle that is on does not go through a
    // setter.
    TypeRegistry::Component<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::m_isOn)
        .Field("group", &Toggle::m_group)
        .Field("graphic", &Toggle::m_graphic)
        .Field("onValueChanged", &Toggle::m_onValueChanged);
    // Stores only the rule for switching off. Which toggles belong to the group is recorded on the
    // other side, in each Toggle's group field.
    TypeRegistry::Component<ToggleGroup>("ToggleGroup")
        .Base<Behaviour>()
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::allowSwitchOff);
    // All values are stored raw. Since no setter runs, value is not checked against minValue and
    // maxValue while those may still hold their defaults, and the order of keys makes no
    // difference here.
    TypeRegistry::Component<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::m_min)
        .Field("maxValue", &Slider::m_max)
        .Field("wholeNumbers", &Slider::m_whole)
        .Field("value", &Slider::m_value)
        .Field("direction", &Slider::m_direction)
        .Field("fillRect", &Slider::m_fillRect)
        .Field("handleRect", &Slider::m_handleRect)
        .Field("onValueChanged", &Slider::m_onValueChanged);
    // When a ScrollRect uses this bar, its syncBars overwrites size and value, so the loaded
    // numbers then last only until the first sync.
    TypeRegistry::Component<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Field("value", &Scrollbar::m_value)
        .Field("size", &Scrollbar::m_size)
        .Field("axis", &Scrollbar::m_axis)
        .Field("handleRect", &Scrollbar::m_handleRect)
        .Field("onValueChanged", &Scrollbar::m_onValueChanged);
    // Binding these private members works because ScrollRect declares this function a friend. The
    // keys are the public names, for example movementType for m_movement, so members can be
    // renamed without touching data. Running state such as the velocity and the drag start is left
    // out.
    TypeRegistry::Component<ScrollRect>("ScrollRect")
        .Base<Behaviour>()
        .Field("content", &ScrollRect::m_content)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("movementType", &ScrollRect::m_movement)
        .Field("inertia", &ScrollRect::m_inertia)
        .Field("decelerationRate", &ScrollRect::m_deceleration)
        .Field("horizontalScrollbar", &ScrollRect::m_hBar)
        .Field("verticalScrollbar", &ScrollRect::m_vBar)
        .Field("onValueChanged", &ScrollRect::m_onValueChanged);
    // The dotted name keeps this nested type apart from any other Entry. It is registered just
    // before the component whose triggers field follows.
    TypeRegistry::Record<EventTrigger::Entry>("EventTrigger.Entry")
        .Field("eventID", &EventTrigger::Entry::eventID)
        .Field("callback", &EventTrigger::Entry::callback);
    TypeRegistry::Component<EventTrigger>("EventTrigger")
        .Base<Behaviour>()
        .Field("triggers", &EventTrigger::triggers);
    // text is stored directly, without a setter, while contentType, inputType, characterLimit and
    // asteriskChar go through theirs. The two Method entries expose calls by name, beside the
    // values.
    TypeRegistry::Component<InputField>("InputField")
        .Base<Selectable>()
        .Field("text", &InputField::m_text)
        .Field("textComponent", &InputField::m_textComponent)
        .Field("placeholder", &InputField::m_placeholder)
        .Property("contentType", &InputField::contentType, &InputField::contentType)
        .Property("inputType", &InputField::inputType, &InputField::inputType)
        .Property("characterLimit", &InputField::characterLimit, &InputField::characterLimit)
        .Property("asteriskChar", &InputField::asteriskChar, &InputField::asteriskChar)
        .Field("onValueChanged", &InputField::m_onValueChanged)
        .Field("onEndEdit", &InputField::m_onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    // Carries every layout setting, so that the horizontal and vertical groups share one set of
    // keys.
    TypeRegistry::Component<LayoutGroup>("LayoutGroup")
        .Base<Behaviour>()
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::padding)
        .Property("spacing", &LayoutGroup::spacing, &LayoutGroup::spacing)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::childAlignment)
        .Property("childControlWidth", &LayoutGroup::childControlWidth, &LayoutGroup::childControlWidth)
        .Property("childControlHeight", &LayoutGroup::childControlHeight, &LayoutGroup::childControlHeight)
        .Property("childForceExpandWidth", &LayoutGroup::childForceExpandWidth,
                  &LayoutGroup::childForceExpandWidth)
        .Property("childForceExpandHeight", &LayoutGroup::childForceExpandHeight,
                  &LayoutGroup::childForceExpandHeight)
        .Property("reverseArrangement", &LayoutGroup::reverseArrangement, &LayoutGroup::reverseArrangement);
    // The two concrete groups add no entries of their own; they are registered so that their names
    // can be used, and they depend on the LayoutGroup entry above.
    TypeRegistry::Component<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<LayoutGroup>();
    TypeRegistry::Component<VerticalLayoutGroup>("VerticalLayoutGroup").Base<LayoutGroup>();

    // Only the settings are listed; the event system's per-frame work is started by the callback
    // at the end of this function.
    TypeRegistry::Component<EventSystem>("EventSystem")
        .Base<Behaviour>()
        .Property("pixelDragThreshold", &EventSystem::pixelDragThreshold, &EventSystem::pixelDragThreshold)
        .Property("sendNavigationEvents", &EventSystem::sendNavigationEvents,
                  &EventSystem::sendNavigationEvents);
    // Has a name but no settings of its own, so data can add the module without configuring it.
    TypeRegistry::Component<StandaloneInputModule>("StandaloneInputModule").Base<Behaviour>();
    // Carries no fields and serves as the Base of the two raycasters below.
    TypeRegistry::Component<BaseRaycaster>("BaseRaycaster").Base<Behaviour>();
    TypeRegistry::Component<GraphicRaycaster>("GraphicRaycaster")
        .Base<BaseRaycaster>()
        .Property("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics,
                  &GraphicRaycaster::ignoreReversedGraphics);
    // eventMask belongs to this raycaster alone; GraphicRaycaster has no such key.
    TypeRegistry::Component<Physics2DRaycaster>("Physics2DRaycaster")
        .Base<BaseRaycaster>()
        .Property("eventMask", &Physics2DRaycaster::eventMask, &Physics2DRaycaster::eventMask);

    UiSystem::Install();
    // The callback captures nothing and asks for the current event system each frame, so replacing
    // that object needs no new registration. With none present, or a disabled one, both the layout
    // update and the event processing here are skipped.
    Engine::AddFrameCallback(FrameStage::PointerEvents, [] {
        // Raycasts see this frame's objects where they will be drawn.
        if (EventSystem* es = EventSystem::current(); es && es->isActiveAndEnabled()) {
            UiSystem::UpdateLayout();
            es->Process();
        }
    });
}

} // namespace engine
