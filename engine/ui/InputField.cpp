/*
 * Keeps the text of an editable field and turns key presses, appended characters and program calls
 * into changes of it. New characters pass through filter before they reach m_text; refresh then
 * updates the shown text and the placeholder, and onValueChanged goes out last, so listeners find
 * the field already updated. m_focused gates typing: a click sets it, and Return, deselection or
 * disabling clears it through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/EventSystem.h"

#include <cctype>

namespace engine {

// Refilters the current text under the new rules, so characters may vanish here without
// onValueChanged being raised.
void InputField::contentType(InputContentType c) {
    m_contentType = c;
    if (c == InputContentType::Password || c == InputContentType::Pin) m_inputType = InputType::Password;
    SetTextWithoutNotify(m_text);
}

// existing is the byte count already in front of s; it counts towards the limit and decides
// whether a minus is still leading. With integer content and existing 0, "a-5" gives "-5": the
// rejected letter leaves out empty, so the minus still comes first.
std::string InputField::filter(std::string_view s, std::size_t existing) const {
    std::string out;
    bool digitsOnly =
        m_contentType == InputContentType::IntegerNumber || m_contentType == InputContentType::Pin;
    for (char ch : s) {
        if (m_limit > 0 && existing + out.size() >= static_cast<std::size_t>(m_limit)) break;
        // The cctype functions are undefined for negative values, which a plain char above 127 can
        // have.
        auto uc = static_cast<unsigned char>(ch);
        if (digitsOnly) {
            bool lead =
                m_contentType == InputContentType::IntegerNumber && ch == '-' && existing + out.size() == 0;
            if (!std::isdigit(uc) && !lead) continue;
        } else if (m_contentType == InputContentType::DecimalNumber) {
            if (!std::isdigit(uc) && ch != '.' && !(ch == '-' && existing + out.size() == 0)) continue;
        } else if (m_contentType == InputContentType::Alphanumeric) {
            if (!std::isalnum(uc)) continue;
        }
        if (ch == '\n' || ch == '\r') continue;
        out += ch;
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string t) {
    m_text = filter(t, 0);
    refresh();
}

void InputField::text(std::string t) {
    // Compares after filtering, so input that filters down to the current text raises nothing.
    std::string f = filter(t, 0);
    if (f == m_text) return;
    m_text = f;
    refresh();
    m_onValueChanged.Invoke(m_text);
}

std::string InputField::displayText() const {
    bool masked = m_inputType == InputType::Password || m_contentType == InputContentType::Password ||
                  m_contentType == InputContentType::Pin;
    if (!masked) return m_text;
    // One mask character per code point, not per byte.
    return std::string(static_cast<std::size_t>(TextLayout::CodePoints(m_text)), m_asterisk);
}

void InputField::refresh() {
    if (Text* t = m_textComponent.get()) t->text(displayText());
    if (Graphic* p = m_placeholder.get()) p->enabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_focused = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a nested call, or the deselection that follows Return, does not
    // raise onEndEdit again.
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

void InputField::AppendText(std::string_view chars) {
    if (!m_focused) return;
    std::string add = filter(chars, m_text.size());
    if (add.empty()) return;
    m_text += add;
    refresh();
    m_onValueChanged.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData&) {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!m_focused) return;
    for (int d = 0; d < 10; ++d)
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d)) ||
            Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + d)))
            AppendText(std::string(1, static_cast<char>('0' + d)));
    for (int k = static_cast<int>('a'); k <= static_cast<int>('z'); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) AppendText(std::string(1, static_cast<char>(k)));
    if (Input::GetKeyDown(KeyCode::Space)) AppendText(" ");
    if (Input::GetKeyDown(KeyCode::Minus) || Input::GetKeyDown(KeyCode::KeypadMinus)) AppendText("-");
    if (Input::GetKeyDown(KeyCode::Backspace) && !m_text.empty()) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so the whole last character goes:
        // for bytes 61 C3 A9, n moves from 2 to 1 and only 61 stays.
        std::size_t n = m_text.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(m_text[n]) & 0xC0) == 0x80)
            --n;
        m_text.erase(n);
        refresh();
        m_onValueChanged.Invoke(m_text);
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        DeactivateInputField();
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

} // namespace engine
