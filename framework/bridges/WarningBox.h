#pragma once
// What the version check and the internet wait need of a warning box: texts, the two buttons, a toggle, the
// endless indicator and closing. The opener is replaceable; the built-in one keeps the box's state and
// writes its texts to the log.
#include "engine/core/Delegate.h"

#include <functional>
#include <memory>
#include <string>

namespace KWB {

class WarningBox {
public:
    using Action = engine::Delegate<void()>;
    using ToggleAction = engine::Delegate<void(bool)>;
    using Opener = std::function<std::shared_ptr<WarningBox>(bool layer_above_fade, bool isOrderedView)>;

    virtual ~WarningBox() = default;
    /// Whether the box is on screen and not closing.
    virtual bool isOpen() const = 0;
    virtual WarningBox& SetTitle(const std::string& title) = 0;
    virtual WarningBox& SetMessage(const std::string& message) = 0;
    /// Shows the accept button; its click runs `on_accept`, then closes when `close_on_accept`.
    virtual WarningBox& OnAccept(Action on_accept, bool close_on_accept) = 0;
    /// Shows the cancel button; its click runs `on_cancel`, then closes when `close_on_cancel`.
    virtual WarningBox& OnCancel(Action on_cancel, bool close_on_cancel) = 0;
    virtual WarningBox& SetToggle(const std::string& toggle_message, ToggleAction on_toggle,
                                  bool def_value) = 0;
    /// The toggle's state; false when the box has none.
    virtual bool TryGetToggleValue(bool& value) const = 0;
    virtual WarningBox& SetEndlessProgress(bool with_rotation) = 0;
    /// Closes the box (once).
    virtual void HideMessage() = 0;

    /// Opens a new box.
    static std::shared_ptr<WarningBox> Show(bool layer_above_fade, bool isOrderedView);
    /// The update box: title and message by language; accept opens the store on Android and closes elsewhere.
    static std::shared_ptr<WarningBox> ShowUpdateApplication();
    /// Replaces the opener (null: the built-in one).
    static void SetOpener(Opener opener);
};

/// The built-in box: keeps its texts, toggle and actions; Accept and Cancel act as the buttons' clicks.
class WarningBoxStandIn : public WarningBox {
public:
    bool isOpen() const override { return !closed; }
    WarningBox& SetTitle(const std::string& t) override;
    WarningBox& SetMessage(const std::string& m) override;
    WarningBox& OnAccept(Action on_accept, bool close_on_accept) override;
    WarningBox& OnCancel(Action on_cancel, bool close_on_cancel) override;
    WarningBox& SetToggle(const std::string& toggle_message, ToggleAction on_toggle, bool def_value) override;
    bool TryGetToggleValue(bool& value) const override;
    WarningBox& SetEndlessProgress(bool) override;
    void HideMessage() override { closed = true; }
    /// A click on the accept or the cancel button (nothing while the button is hidden or the box closed).
    void Accept();
    void Cancel();
    /// Sets the toggle as a tap on it would.
    void Toggle(bool on);

    std::string title, message, toggleText;
    bool hasToggle = false, toggleOn = false, endless = false;
    bool acceptShown = false, cancelShown = false, closeOnAccept = false, closeOnCancel = false;
    bool closed = false;
    Action accept, cancel;
    ToggleAction onToggle;
};

} // namespace KWB
