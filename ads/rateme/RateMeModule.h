#pragma once
// Asks the player now and then to rate the application. The answers are counted in the preferences
// "RateMeModule:closed", "RateMeModule:negative" and "RateMeModule:positive" and stop the dialog for good
// after one positive rating, two negative ones or three closings. Texts and voice lines per language come
// from "RateMeModuleRes/" (a missing language falls back to Russian for Ukrainian and Belarusian, else to
// English). A positive star rates by itself one second later unless an answer comes first; a positive rating
// opens the store page. After an answer, a dialog shown on its own scene with nobody listening leads on to
// the settings' first scene. Initialised on first use; lives for the process.
#include "ads/rateme/DialogState.h"
#include "ads/rateme/LocalisedData.h"
#include "engine/core/Event.h"
#include "framework/localization/Languages.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace RateMePlugin {

class RateMeModule {
public:
    using Language = KWB::Languages::Language;

    static constexpr const char* closed_var = "RateMeModule:closed";
    static constexpr const char* negative_var = "RateMeModule:negative";
    static constexpr const char* positive_var = "RateMeModule:positive";
    static constexpr int negative_limit = 2;
    static constexpr int closed_limit = 3;
    static constexpr const char* clip_prefix = "rateme";

    /// Shows or hides the dialog; false when refused (not Android nor a development run, or not due).
    static bool ShowDialogue(bool show, bool forse, bool load_scene);
    /// Plays the voice line of the module's language on the voice group, or stops it.
    static void PlaySound(bool play);
    static bool IsValidEvaluation();
    static bool IsVisible();
    static std::string GetLocalisedText();
    static std::shared_ptr<engine::AudioClip> GetLocalisedAudio();
    /// Opens the application's store page.
    static void RateApplication();
    static void SetInterval(float delay);
    static void SetIntervalNotScene(float delay);
    /// The current language when it has data, Russian for Ukrainian and Belarusian, else English.
    static Language GetLang();
    /// Raised when the dialog closes, with whether the rating was positive.
    static engine::Event<bool>& OnCloseDialogue();

    /// The last star chosen was a positive one (the rate button may set it).
    static bool positive();
    static void positive(bool value);
    static DialogState is_shown();
    static const std::map<Language, LocalisedData>& localised_data();

    // The dialog's answers.
    static void OnStarClicked(bool positive, float x);
    static void OnRateClicked();
    static void OnClosed();

private:
    static void EnsureInit();
    static void ReadResources();
    static void GetVariables();
    static void SetVal(const char* var, int val);
    static bool CanShow(float t);
    static void ActivatePanel(bool show);
    static void LoadTemplate();
    static void CancelDelayedRating();
    static void Finish(bool positive, DialogState was_shown);
};

} // namespace RateMePlugin
