#pragma once
// The base of controls (Button, Toggle, Slider, Scrollbar, InputField): interactable, a target graphic and a
// colour-tint transition over the states normal, highlighted, pressed and disabled. A control takes input
// only while it is active and enabled, interactable, and every canvas group above allows interaction.
#include "engine/core/EnumNames.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

void RegisterUiTypes();

enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };

/// The tints of the colour transition.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    friend void RegisterUiTypes();
    bool interactable() const { return m_interactable; }
    void interactable(bool v);
    Ref<Graphic> targetGraphic() const { return m_targetGraphic; }
    void targetGraphic(Ref<Graphic> g) { m_targetGraphic = g; }
    SelectableTransition transition() const { return m_transition; }
    void transition(SelectableTransition t) { m_transition = t; }
    ColorBlock colors() const { return m_colors; }
    void colors(ColorBlock c) { m_colors = c; }

    /// Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool isPointerInside() const { return m_inside; }
    bool isPointerDown() const { return m_down; }
    /// Selects this control in the current event system.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void applyTransition();

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    SelectableTransition m_transition = SelectableTransition::ColorTint;
    ColorBlock m_colors;
    bool m_inside = false;
    bool m_down = false;
};

ENGINE_ENUM_NAMES(SelectableTransition, {SelectableTransition::None, "None"},
                  {SelectableTransition::ColorTint, "ColorTint"},
                  {SelectableTransition::SpriteSwap, "SpriteSwap"},
                  {SelectableTransition::Animation, "Animation"});

} // namespace engine
