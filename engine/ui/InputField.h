#pragma once
// An editable text. A click focuses it; while focused, typed characters (digits and letters from the key
// board, or AppendText) edit the text, Backspace deletes, Return ends the edit (as does a click elsewhere or
// DeactivateInputField), raising onEndEdit. Integer content accepts only digits (and a leading minus);
// password and pin content are shown masked with asteriskChar. The text component shows the text; the
// placeholder shows while it is empty.
#include "engine/core/EnumNames.h"
#include "engine/ui/EventList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiTypes();

enum class InputContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
};
enum class InputType { Standard, AutoCorrect, Password };

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    friend void RegisterUiTypes();
    /// Reads typed keys while focused.
    void Update() override;
    /// The text as edited (unmasked).
    std::string text() const { return m_text; }
    /// Sets the text (filtered by the content type and the character limit); raises onValueChanged.
    void text(std::string t);
    /// Sets the text (filtered) without raising onValueChanged.
    void SetTextWithoutNotify(std::string t);
    /// The Text that shows the text.
    Ref<Text> textComponent() const { return m_textComponent; }
    void textComponent(Ref<Text> t) {
        m_textComponent = t;
        refresh();
    }
    /// The graphic shown while the text is empty.
    Ref<Graphic> placeholder() const { return m_placeholder; }
    void placeholder(Ref<Graphic> p) {
        m_placeholder = p;
        refresh();
    }
    /// What the field accepts; setting it filters the current text.
    InputContentType contentType() const { return m_contentType; }
    void contentType(InputContentType c);
    /// How the text is shown (Password masks it).
    InputType inputType() const { return m_inputType; }
    void inputType(InputType t) {
        m_inputType = t;
        refresh();
    }
    /// Most characters accepted (0: no limit).
    int characterLimit() const { return m_limit; }
    void characterLimit(int n) { m_limit = n < 0 ? 0 : n; }
    /// The masking character.
    char asteriskChar() const { return m_asterisk; }
    void asteriskChar(char c) { m_asterisk = c; }
    /// Whether the field is being edited.
    bool isFocused() const { return m_focused; }
    /// The text as shown (masked for passwords and pins).
    std::string displayText() const;

    /// Starts an edit (as a click does).
    void ActivateInputField();
    /// Ends the edit (raises onEndEdit when it was focused).
    void DeactivateInputField();
    /// Types characters at the end, as the keyboard would (only while focused).
    void AppendText(std::string_view chars);

    /// Raised with the new text on every change.
    EventList<std::string>& onValueChanged() { return m_onValueChanged; }
    /// Raised with the text when an edit ends.
    EventList<std::string>& onEndEdit() { return m_onEndEdit; }

    /// Focuses the field when interactable.
    void OnPointerClick(PointerEventData& e) override;
    /// Ends the edit.
    void OnDeselect(BaseEventData& e) override;

protected:
    void OnEnable() override { refresh(); }
    void OnDisable() override;

private:
    EventList<std::string> m_onValueChanged;
    EventList<std::string> m_onEndEdit;
    std::string filter(std::string_view s, std::size_t existing) const;
    void refresh();
    std::string m_text;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    InputContentType m_contentType = InputContentType::Standard;
    InputType m_inputType = InputType::Standard;
    int m_limit = 0;
    char m_asterisk = '*';
    bool m_focused = false;
};

ENGINE_ENUM_NAMES(InputContentType, {InputContentType::Standard, "Standard"},
                  {InputContentType::Autocorrected, "Autocorrected"},
                  {InputContentType::IntegerNumber, "IntegerNumber"},
                  {InputContentType::DecimalNumber, "DecimalNumber"},
                  {InputContentType::Alphanumeric, "Alphanumeric"}, {InputContentType::Name, "Name"},
                  {InputContentType::EmailAddress, "EmailAddress"}, {InputContentType::Password, "Password"},
                  {InputContentType::Pin, "Pin"}, {InputContentType::Custom, "Custom"});
ENGINE_ENUM_NAMES(InputType, {InputType::Standard, "Standard"}, {InputType::AutoCorrect, "AutoCorrect"},
                  {InputType::Password, "Password"});

} // namespace engine
