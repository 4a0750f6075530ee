/*
 * Keeps the rating dialog's state, counters and localised data in one static State and turns the
 * dialog's button and star events into answers. EnsureInit loads the resources and stored counters
 * and subscribes to those events; ShowDialogue opens and closes the dialog. An answer runs through
 * OnRateClicked or OnClosed, which store a counter, hide the dialog and call Finish to tell the
 * listeners or change the scene. A static reset replaces the State, so the next EnsureInit loads
 * and subscribes anew.
 */
#include "ads/rateme/RateMeModule.h"

#include "ads/mediation/AdsManager.h"
#include "ads/rateme/CloseButton.h"
#include "ads/rateme/RateButtonScript.h"
#include "ads/rateme/StarScript.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioHandler.h"
#include "framework/audio/PlayingSound.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace RateMePlugin {

using KWB::Languages;
using Language = RateMeModule::Language;

namespace {
struct State {
    bool initialised = false;
    int closed_val = 0;
    int negative_val = 0;
    int positive_val = 0;
    float time_interval = 60;
    // Despite its name, this is the time after which an unforced dialog may appear again: closing
    // at 100 s with an interval of 60 sets it to 160.
    float last_time = 0;
    DialogState is_shown = DialogState::Hided;
    bool positive = false;
    engine::Event<bool> OnCloseDialogue;
    KWB::Audio::PlayingSound playing_sound;
    std::map<Language, LocalisedData> localised_data;
    engine::Ref<engine::GameObject> rate_me_panel;
    // The pending automatic rating after a positive star; empty when none is waiting.
    engine::Coroutine d_rate;
};
State s;
const bool s_reset = engine::StaticReset::Register([] { s = State{}; });

// The language named before the first ":" of a line, or in the second part of a clip name.
std::optional<Language> LanguageNamed(std::string_view name) {
    auto lang = engine::ParseEnum<Language>(name);
    if (!lang || *lang == Language::None) return std::nullopt;
    return lang;
}

bool AndroidOrEditor() {
    return engine::Application::isEditor() ||
           engine::Application::platform() == engine::RuntimePlatform::Android;
}
} // namespace

void RateMeModule::EnsureInit() {
    // Keeps the handlers below from being added twice, which would count one click as two answers.
    if (s.initialised) return;
    s.initialised = true;
    s.time_interval = 60;
    s.last_time = 0;
    s.positive = false;
    s.playing_sound = KWB::Audio::PlayingSound::Empty();
    s.d_rate = {};
    ReadResources();
    GetVariables();
    RateButtonScript::OnRateClicked() += &RateMeModule::OnRateClicked;
    CloseButton::OnClose() += &RateMeModule::OnClosed;
    StarScript::OnStarClicked() += &RateMeModule::OnStarClicked;
}

void RateMeModule::ReadResources() {
    s.localised_data.clear();
    if (auto text = engine::Resources::TryLoad<engine::TextAsset>("RateMeModuleRes/RateMeText")) {
        const std::string& t = text->text;
        std::size_t start = 0;
        while (start <= t.size()) {
            std::size_t end = t.find_first_of("\r\n", start);
            if (end == std::string::npos) end = t.size();
            const std::string_view line(t.data() + start, end - start);
            const std::size_t colon = line.find(':');
            // Only the first colon splits the line: "English:Rate us: now" gives the text "Rate
            // us: now". Lines without a colon, or starting with one, are skipped.
            if (colon != std::string_view::npos && colon > 0)
                if (auto lang = LanguageNamed(line.substr(0, colon)))
                    s.localised_data[*lang].txt = std::string(line.substr(colon + 1));
            if (end == t.size()) break;
            // Steps over "\r\n" as one line break and over a lone '\r' or '\n' as one character.
            start = end + ((t[end] == '\r' && end + 1 < t.size() && t[end + 1] == '\n') ? 2 : 1);
        }
    }
    for (const auto& clip : engine::Resources::LoadAll<engine::AudioClip>("RateMeModuleRes")) {
        const std::string& name = clip->name();
        const std::size_t cut = name.find('_');
        if (cut == std::string::npos || name.substr(0, cut) != clip_prefix) continue;
        const std::size_t next = name.find('_', cut + 1);
        // For "rateme_English_1" cut is 6 and next is 14, so 7 characters from position 7 give
        // "English". Without a second '_' next is npos, and the part runs to the end of the name.
        // When several clips name one language, the last one loaded stays.
        if (auto lang = LanguageNamed(std::string_view(name).substr(cut + 1, next - cut - 1)))
            s.localised_data[*lang].audio = clip;
    }
}

void RateMeModule::GetVariables() {
    s.closed_val = engine::PlayerPrefs::GetInt(closed_var, 0);
    s.negative_val = engine::PlayerPrefs::GetInt(negative_var, 0);
    s.positive_val = engine::PlayerPrefs::GetInt(positive_var, 0);
}

// Callers raise the counter in State in the same step, because IsValidEvaluation reads that copy
// and not the preferences.
void RateMeModule::SetVal(const char* var, int val) {
    engine::PlayerPrefs::SetInt(var, val);
    KWB::NextFrameCall::SavePrefs();
}

bool RateMeModule::IsValidEvaluation() {
    EnsureInit();
    // Each counter is judged on its own: one negative answer and two closings together still let
    // the dialog appear.
    return s.positive_val <= 0 && s.negative_val < negative_limit && s.closed_val < closed_limit;
}

bool RateMeModule::IsVisible() {
    return s.is_shown != DialogState::Hided;
}

bool RateMeModule::CanShow(float t) {
    return engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable &&
           s.last_time < t && IsValidEvaluation();
}

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
    EnsureInit();
    if (!AndroidOrEditor()) return false;
    const float now = static_cast<float>(engine::Time::time());
    if (show && !forse && !CanShow(now)) return false;
    if (show) s.positive = false;
    // Must run before is_shown changes below, since it asks about the old state. Hiding a visible
    // dialog starts the wait here; hiding one that is already hidden leaves the wait as it was.
    if (IsVisible()) s.last_time = now + s.time_interval;
    if (show) {
        s.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowTemplate;
        if (!load_scene) ActivatePanel(true);
        return true;
    }
    // The recorded state decides whether there is a template panel to switch off; load_scene
    // matters only when the dialog is already hidden. That is why OnRateClicked and OnClosed can
    // pass true for both kinds of dialog.
    const bool on_scene =
        s.is_shown == DialogState::ShowOnScene || (s.is_shown != DialogState::ShowTemplate && load_scene);
    s.is_shown = DialogState::Hided;
    CancelDelayedRating();
    if (!on_scene) ActivatePanel(false);
    PlaySound(false);
    return true;
}

void RateMeModule::ActivatePanel(bool show) {
    if (show) {
        KWB::AdsManager::ResetLastInterstitialTime();
        // The panel is created on first use and again if the earlier copy has been destroyed.
        if (!s.rate_me_panel.alive()) LoadTemplate();
    }
    if (auto* panel = s.rate_me_panel.get()) panel->SetActive(show);
}

void RateMeModule::LoadTemplate() {
    auto prefab = engine::Resources::TryLoad<engine::GameObject>("RateMeModuleRes/RateMeCanvas");
    if (!prefab) {
        engine::Log::Error(
            "RateMeDialogue: no canvas template in the rate-me resources (RateMeModuleRes/RateMeCanvas)");
        return;
    }
    // The copy is taken from an inactive template, so it stays hidden until ActivatePanel switches
    // it on. DontDestroyOnLoad then keeps it across scene changes.
    prefab->SetActive(false);
    engine::GameObject* copy = engine::Object::Instantiate(prefab.get());
    s.rate_me_panel = copy;
    engine::Object::DontDestroyOnLoad(copy);
}

void RateMeModule::PlaySound(bool play) {
    EnsureInit();
    if (play) {
        if (auto clip = GetLocalisedAudio())
            s.playing_sound = KWB::Audio::AudioControllerBase::Play(std::vector{clip}).Group(1).Start();
    } else {
        s.playing_sound.Stop();
    }
}

Language RateMeModule::GetLang() {
    EnsureInit();
    const Language lang = Languages::GetLanguage();
    if (s.localised_data.contains(lang)) return lang;
    if ((lang == Language::Ukrainian || lang == Language::Belarusian) &&
        s.localised_data.contains(Language::Russian))
        return Language::Russian;
    // English is returned even when it has no data, so callers look the result up with find and
    // handle a miss.
    return Language::English;
}

std::string RateMeModule::GetLocalisedText() {
    auto it = s.localised_data.find(GetLang());
    return it != s.localised_data.end() ? it->second.txt : std::string();
}

std::shared_ptr<engine::AudioClip> RateMeModule::GetLocalisedAudio() {
    auto it = s.localised_data.find(GetLang());
    // A language that has text but no clip uses the English voice line directly; Ukrainian with
    // its own text does not try the Russian clip. The result is null when English has no clip
    // either, and PlaySound then starts nothing.
    if (it != s.localised_data.end() && it->second.audio) return it->second.audio;
    auto en = s.localised_data.find(Language::English);
    return en != s.localised_data.end() ? en->second.audio : nullptr;
}

void RateMeModule::RateApplication() {
    const std::string link = KWB::ConstSettings::GetApplicationMarketURL();
    if (link.size() < 2) {
        engine::Log::Error("RateMeDialogue: package_name is empty");
        return;
    }
    engine::Log::Info("RateMeDialogue: open URL=" + link);
    engine::Application::OpenURL(link);
}

void RateMeModule::SetInterval(float delay) {
    // Takes effect when the next wait is set; one already running keeps its end time.
    s.time_interval = delay;
}
void RateMeModule::SetIntervalNotScene(float delay) {
    s.time_interval = delay;
}

engine::Event<bool>& RateMeModule::OnCloseDialogue() {
    return s.OnCloseDialogue;
}

bool RateMeModule::positive() {
    return s.positive;
}
void RateMeModule::positive(bool value) {
    s.positive = value;
}
DialogState RateMeModule::is_shown() {
    return s.is_shown;
}
const std::map<Language, LocalisedData>& RateMeModule::localised_data() {
    EnsureInit();
    return s.localised_data;
}

void RateMeModule::CancelDelayedRating() {
    if (!s.d_rate) return;
    KWB::CoroutineHandler::Stop(s.d_rate);
    s.d_rate = {};
}

void RateMeModule::OnStarClicked(bool positive_, float) {
    s.positive = positive_;
    if (!positive_) return;
    // Another positive star restarts the one-second wait instead of adding a second rating.
    CancelDelayedRating();
    s.d_rate = KWB::CoroutineHandler::Start(
        engine::WaitForSeconds(1),
        [] {
            // Cleared first so that CancelDelayedRating inside OnRateClicked does not stop the
            // very coroutine that is running this code.
            s.d_rate = {};
            OnRateClicked();
        },
        false, false);
}

void RateMeModule::OnRateClicked() {
    CancelDelayedRating();
    // Read before ShowDialogue sets the state to Hided, because Finish needs to know how the
    // dialog was shown.
    const DialogState was = s.is_shown;
    const bool positive_ = s.positive;
    if (positive_) {
        SetVal(positive_var, ++s.positive_val);
        RateApplication();
    } else {
        SetVal(negative_var, ++s.negative_val);
    }
    ShowDialogue(false, false, true);
    Finish(positive_, was);
}

void RateMeModule::OnClosed() {
    // Closing after a positive star, before the automatic rating has fired, counts as a positive
    // rating and opens the store page; the closed counter stays unchanged.
    if (s.positive) {
        OnRateClicked();
        return;
    }
    CancelDelayedRating();
    const DialogState was = s.is_shown;
    SetVal(closed_var, ++s.closed_val);
    ShowDialogue(false, false, true);
    Finish(false, was);
}

void RateMeModule::Finish(bool positive_, DialogState was_shown) {
    // A listener takes over what follows, as RataMeBaseOffer does by going on to the suspended
    // scene, so no scene is changed here in that case. The dialog is already marked as hidden when
    // the event is raised.
    if (!s.OnCloseDialogue.empty()) {
        s.OnCloseDialogue.Raise(positive_);
        return;
    }
    // Nobody leads on from a dialog shown on its own scene (opened directly): the first scene does.
    if (was_shown != DialogState::ShowTemplate)
        KWB::SceneManagement::SceneLoaderBase::SwitchToScene(KWB::KWBSettings::settings().first_scene_name);
}

} // namespace RateMePlugin
