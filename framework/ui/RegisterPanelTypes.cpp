/*
 * Tells the engine's type registry which panel, overlay and language components exist, under which
 * text name, with which base, and which fields and methods can be reached by name. It is one
 * straight run of registrations with no branches and no result. The C++ types are the source of
 * the member pointers, while the strings are separate: renaming a member breaks the build here,
 * but changing a string only changes the name the registry knows.
 */
#include "framework/ui/RegisterPanelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/localization/LangButton.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/LanguageText.h"
#include "framework/localization/LanguageTextKey.h"
#include "framework/localization/Linker.h"
#include "framework/localization/SlidingPanel.h"
#include "framework/ui/CanvasBlocker.h"
#include "framework/ui/CustomConsole.h"
#include "framework/ui/DialoguePanel.h"
#include "framework/ui/Linker.h"
#include "framework/ui/OrderedGameObject.h"
#include "framework/ui/PausePanel.h"
#include "framework/ui/QualitySettingsMenu.h"
#include "framework/ui/QuitMenu.h"
#include "framework/ui/ServiceMessage.h"
#include "framework/ui/SettingsPanel.h"
#include "framework/ui/WarningPanel.h"

namespace KWB {

// A new field or method on one of these components stays unknown to the registry until it is added
// here. Members that are left out, such as references found at run time, are known only to the
// code.
void RegisterPanelTypes() {
    using engine::TypeRegistry;
    using namespace Localization;

    // The registered name uses dots where C++ uses `::`, and so do the Linker names below. No
    // fields or methods are listed for it.
    TypeRegistry::Component<Scripts_Marlovane::Debuging::CustomConsole>(
        "Scripts_Marlovane.Debuging.CustomConsole")
        .Base<engine::Behaviour>();

    // Language controls.
    TypeRegistry::Component<LangButton>("LangButton")
        .Base<engine::Behaviour>()
        .Field("lang_array", &LangButton::lang_array)
        .Field("parentSettings", &LangButton::parentSettings)
        .Field("toggles_parrent", &LangButton::toggles_parrent)
        .Field("toggle_template", &LangButton::toggle_template)
        .Field("language_text", &LangButton::language_text)
        .Method("SpawnToggles", &LangButton::SpawnToggles);
    // The base is ToggleButton, which this function does not register itself.
    TypeRegistry::Component<LangToggle>("LangToggle").Base<ToggleButton>().Field("lang", &LangToggle::lang);
    // The strings repeat the members' own spelling, as in "sliderDeuration". Correcting a string
    // alone would make data that uses the present name miss the field.
    TypeRegistry::Component<SlidingPanel>("SlidingPanel")
        .Base<engine::Behaviour>()
        .Field("default_hidden", &SlidingPanel::default_hidden)
        .Field("Slider", &SlidingPanel::Slider)
        .Field("Rotator", &SlidingPanel::Rotator)
        .Field("scroller", &SlidingPanel::scroller)
        .Field("slide_direction", &SlidingPanel::slide_direction)
        .Field("sliderDeuration", &SlidingPanel::sliderDeuration)
        .Method("ShowMenu", &SlidingPanel::ShowMenu);
    // The prefix "KWB.Linker." keeps this entry apart from the plain "SlidingPanel" above. It
    // lists no members of its own and names the plain type as its base.
    TypeRegistry::Component<Linker::SlidingPanel>("KWB.Linker.SlidingPanel").Base<SlidingPanel>();
    // Both the key and the default text are registered, so each label in a scene can carry its own
    // pair.
    TypeRegistry::Component<LanguageTextKey>("LanguageTextKey")
        .Base<engine::Behaviour>()
        .Field("text_key", &LanguageTextKey::text_key)
        .Field("defaultValue", &LanguageTextKey::defaultValue);
    TypeRegistry::Component<Linker::LanguageTextKey>("KWB.Linker.LanguageTextKey").Base<LanguageTextKey>();
    // This one has a single `alias` field and does not build on LanguageTextKey; the two are
    // separate components.
    TypeRegistry::Component<LanguageText>("LanguageText")
        .Base<engine::Behaviour>()
        .Field("alias", &LanguageText::alias);

    // Dialogue panels.
    TypeRegistry::Component<DialoguePanel>("DialoguePanel")
        .Base<engine::Behaviour>()
        .Field("pannel", &DialoguePanel::pannel)
        .Field("blocker", &DialoguePanel::blocker)
        .Field("anim_duration", &DialoguePanel::anim_duration)
        .Field("contains_external_links", &DialoguePanel::contains_external_links)
        .Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view)
        .Field("order_of_view", &DialoguePanel::order_of_view)
        .Method("TogglePannel", &DialoguePanel::TogglePannel)
        .Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel)
        .Method("CreateLink", &DialoguePanel::CreateLink)
        .Method("DestroyLink", &DialoguePanel::DestroyLink);
    // The `lm` member of the Linker subclass is not listed, so the registry holds no field for it.
    TypeRegistry::Component<Linker::DialoguePanel>("KWB.Linker.DialoguePanel").Base<DialoguePanel>();
    // Adds only what the pause panel has beyond a dialogue panel. `sleeplessScene` is left out
    // because Start looks it up. IgnoreApplicationPause is registered as a method as well as
    // through its field, so it can be both preset and called by name.
    TypeRegistry::Component<PausePanel>("PausePanel")
        .Base<DialoguePanel>()
        .Field("show_on_esc", &PausePanel::show_on_esc)
        .Field("ignore_application_pause", &PausePanel::ignore_application_pause)
        .Method("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
    TypeRegistry::Component<Linker::PausePanel>("KWB.Linker.PausePanel").Base<PausePanel>();
    // Has no entries of its own beyond its base.
    TypeRegistry::Component<SettingsPanel>("SettingsPanel").Base<DialoguePanel>();
    // The base must stay DialoguePanel, as in the class declaration; naming SettingsPanel here
    // would state an inheritance that does not exist.
    TypeRegistry::Component<Linker::SettingsPanel>("KWB.Linker.SettingsPanel").Base<DialoguePanel>();
    // ShowQuitDialogue is overloaded, so the cast is needed to choose the form without arguments;
    // the one that takes a key is not registered. The `panel` reference is left out too, since it
    // is filled only while the question is open.
    TypeRegistry::Component<QuitMenu>("QuitMenu")
        .Base<engine::Behaviour>()
        .Field("localizationKey", &QuitMenu::localizationKey)
        .Field("defaultMessage", &QuitMenu::defaultMessage)
        .Method("ShowQuitDialogue", static_cast<void (QuitMenu::*)()>(&QuitMenu::ShowQuitDialogue))
        .Method("HideDialogue", &QuitMenu::HideDialogue);
    TypeRegistry::Component<Linker::QuitMenu>("KWB.Linker.QuitMenu").Base<QuitMenu>();
    // Only SetLevel is offered by name. The increase and decrease steps need no entry, because
    // Awake attaches them to the two buttons directly.
    TypeRegistry::Component<QualitySettingsMenu>("QualitySettingsMenu")
        .Base<engine::Behaviour>()
        .Field("levelName", &QualitySettingsMenu::levelName)
        .Field("fillProgress", &QualitySettingsMenu::fillProgress)
        .Field("increaseLevel", &QualitySettingsMenu::increaseLevel)
        .Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel)
        .Method("SetLevel", &QualitySettingsMenu::SetLevel);
    // Registered by name and base alone, so it has nothing to set from data here.
    TypeRegistry::Component<CanvasBlocker>("CanvasBlocker").Base<engine::Behaviour>();
    TypeRegistry::Component<Linker::CanvasBlocker>("KWB.Linker.CanvasBlocker").Base<CanvasBlocker>();
    // `ignoreNext` is left out on purpose of its role: it is a passing flag between
    // OnVisibilityChanged and the enable callbacks, not a setting.
    TypeRegistry::Component<OrderedGameObject>("OrderedGameObject")
        .Base<engine::Behaviour>()
        .Field("order", &OrderedGameObject::order)
        .Field("OnShown", &OrderedGameObject::OnShown)
        .Field("OnHide", &OrderedGameObject::OnHide);

    // Overlays.
    TypeRegistry::Component<WarningPanel>("WarningPanel")
        .Base<engine::Behaviour>()
        .Field("animator", &WarningPanel::animator)
        .Field("panel", &WarningPanel::panel)
        .Field("tigle_text", &WarningPanel::tigle_text)
        .Field("warning_text", &WarningPanel::warning_text)
        .Field("toggle", &WarningPanel::toggle)
        .Field("toggle_text", &WarningPanel::toggle_text)
        .Field("image", &WarningPanel::image)
        .Field("process_indicator", &WarningPanel::process_indicator)
        .Field("accept_button", &WarningPanel::accept_button)
        .Field("cancel_button", &WarningPanel::cancel_button)
        .Method("HideMessage", static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
    // Unlike most of the Linker types, this one and the service message below add no member in C++
    // either.
    TypeRegistry::Component<Linker::WarningPanel>("KWB.Linker.WarningPanel").Base<WarningPanel>();
    // ServiceMessage passes the same text "HideMessage" to Invoke and CancelInvoke, so these
    // strings should be changed together.
    TypeRegistry::Component<ServiceMessage>("ServiceMessage")
        .Base<engine::Behaviour>()
        .Field("message", &ServiceMessage::message)
        .Method("HideMessage", &ServiceMessage::HideMessage);
    TypeRegistry::Component<Linker::ServiceMessage>("KWB.Linker.ServiceMessage").Base<ServiceMessage>();
}

} // namespace KWB
