// The manager's construction, switches, timers, reports, shows and log lines; the walk is in
// AdBaseManagerWalk.cpp.
#include "ads/mediation/AdBaseManager.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <algorithm>

namespace KWB::ADS::Core {

using Mediation::AdAgent;

// Builds the waterfall from indexes into all_providers, in the order of settings. With three
// providers, settings of 2, 7, -1, 0 give entry 2 at position 0 and entry 0 at position 1. Where
// source has an equal entry, its live slot moves over with its state and loaded ad, and the shown
// slot stays the active one at its new position. Other positions hold a null slot, which is why
// loops over status test for null. Without all_providers the manager stays empty.
AdBaseManager::AdBaseManager(AdType adType, const std::vector<int>& settings,
                             const std::vector<MediationInfo>* all_providers, AdBaseManager* source)
    : type(adType) {
    const int count = all_providers ? static_cast<int>(all_providers->size()) : 0;
    if (all_providers) {
        status.reserve(settings.size());
        mediationInfos.reserve(settings.size());
    }
    for (int value : settings) {
        if (!all_providers) break;
        // Values outside the entry list, negative ones included, are skipped.
        if (value < 0 || value >= count) continue;
        // An exception costs only the entry at hand: it is logged and the loop goes on with the
        // next index.
        try {
            const MediationInfo& entry = (*all_providers)[static_cast<std::size_t>(value)];
            target_level = std::max(target_level, entry.lvl_);
            minimum_level = std::min(minimum_level, entry.lvl_);
            std::shared_ptr<AdAgent> slot;
            const int position = static_cast<int>(mediationInfos.size());
            if (source) {
                const int j = source->IndexOf(entry);
                if (j >= 0 && source->status[static_cast<std::size_t>(j)]) {
                    slot = source->status[static_cast<std::size_t>(j)];
                    slot->SetManager(this, position);
                    if (j == source->active_index) active_index = position;
                }
            }
            mediationInfos.push_back(entry);
            status.push_back(std::move(slot));
        } catch (...) {
            Utils::LogException(std::current_exception(), AdsSettings::log_tag());
        }
    }
    // The slots taken over are driven from here on, so the old manager's timers must not go on
    // checking them.
    if (source) source->StopTimers();
    Log("Init " + std::to_string(mediationInfos.size()) + " providers");
}

// Slots handed to a newer manager already point there and are left alone. The others lose their
// pointer, because steps posted for the next frame may outlive this object and test manager before
// using it.
AdBaseManager::~AdBaseManager() {
    StopTimers();
    for (auto& slot : status)
        if (slot && slot->manager == this) slot->manager = nullptr;
}

std::string AdBaseManager::ErrorText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown error";
    }
}

// Wraps a callback that captures this. The weak pointer expires with the manager, so a timer or
// next-frame call that fires afterwards does nothing instead of touching a destroyed object.
std::function<void()> AdBaseManager::Guarded(std::function<void()> f) const {
    return [life = std::weak_ptr<int>(m_life), f = std::move(f)] {
        if (life.lock()) f();
    };
}

// Clearing the handle makes a second stop harmless and lets StartHandlerIntervals, which returns
// while a handle is set, start the timer again.
void AdBaseManager::StopRoutine(engine::Coroutine& handle) {
    if (handle) CoroutineHandler::Stop(handle);
    handle = {};
}

void AdBaseManager::StopIntervalTimer() {
    StopRoutine(check_intervals_loop);
}

void AdBaseManager::StopTimers() {
    StopRoutine(check_intervals_loop);
    StopRoutine(wait_network_reachable);
    StopRoutine(reduce_level_retry);
}

void AdBaseManager::PostUpdateStack() {
    NextFrameCall::Add(Guarded([this] { UpdateStack(); }));
}

// Seconds. The value is a slot's starting interval, and slots derive their load time-out from it:
// 20 allows 5 s of Loading, 50 allows 12.5 s. A mode outside the enumeration falls through to 25,
// the same as Optimal.
float AdBaseManager::GetRequestInterval() {
    switch (AdsSettings::loadingMode()) {
    case LoadingManagerMode::FastestRequests:
        return 15;
    case LoadingManagerMode::FastRequests:
        return 20;
    case LoadingManagerMode::Optimal:
        return 25;
    case LoadingManagerMode::HighePerformance:
        return 30;
    case LoadingManagerMode::HighestPerformance:
        return 50;
    }
    return 25;
}

int AdBaseManager::IndexOf(const MediationInfo& info) const {
    for (std::size_t i = 0; i < mediationInfos.size(); ++i)
        if (mediationInfos[i] == info) return static_cast<int>(i);
    return -1;
}

void AdBaseManager::OnEnable() {
    if (enabled) return;
    if (mediationInfos.empty()) {
        Log("Unsuccessful attempt to activate since providers list empty.");
        return;
    }
    enabled = true;
    Log("Will enabled");
    PostUpdateStack();
}

void AdBaseManager::OnDisable(const std::string& text) {
    if (!enabled) return;
    Log("Will disabled. " + text);
    for (int i = 0; i < static_cast<int>(status.size()); ++i)
        SafeDisposeAd(i);
    ++update_stack_version;
    StopIntervalTimer();
    StopRoutine(reduce_level_retry);
    enabled = false;
}

void AdBaseManager::SafeDisposeAd(int index) {
    if (index < 0 || index >= static_cast<int>(status.size())) return;
    // The copied pointer keeps the slot alive through Dispose, even if the call leads to the list
    // being changed.
    std::shared_ptr<AdAgent> slot = status[static_cast<std::size_t>(index)];
    if (!slot) return;
    Log("Dispose", index);
    try {
        slot->Dispose();
    } catch (...) {
        Exception(std::current_exception(), index);
    }
}

void AdBaseManager::StartHandlerIntervals() {
    if (check_intervals_loop) return;
    check_intervals_loop = DelayedCallHandler::InvokeRepeating(this, Guarded([this] { HandleIntervals(); }),
                                                               update_stack_interval, true, true);
}

void AdBaseManager::TryStopHandlerIntervals() {
    // Nothing to stop: no need to look at the slots.
    if (!check_intervals_loop || AdsSettings::forcePrepareAllNetworksMode()) return;
    for (const auto& slot : status)
        if (slot && slot->IsWaitingOperation()) return;
    StopIntervalTimer();
}

// One timer tick. With slots waiting but none expired, the timer goes on and no walk is made; with
// none waiting, it stops itself. While all networks are being force-prepared it neither stops nor
// skips the walk.
void AdBaseManager::HandleIntervals() {
    const float now = engine::Time::time();
    bool waiting = false;
    bool changed = false;
    for (std::size_t i = 0; i < status.size(); ++i) {
        std::shared_ptr<AdAgent> slot = status[i];
        if (!slot || !slot->IsWaitingOperation()) continue;
        waiting = true;
        // The |= makes CheckState run for each waiting slot; a short-circuiting || would skip the
        // slots after the first change until a later tick.
        changed |= slot->CheckState(now);
    }
    if (!AdsSettings::forcePrepareAllNetworksMode()) {
        if (!waiting) StopIntervalTimer();
        if (!changed) return;
    }
    UpdateStack();
}

bool AdBaseManager::IsReady(int index) {
    if (index < 0 || index >= static_cast<int>(status.size())) return false;
    const auto& slot = status[static_cast<std::size_t>(index)];
    try {
        // Being cached is not enough: a slot in Error or Skiped is not offered even if its ad is
        // still loaded.
        return slot && slot->currStatus == AdStatus::Idle && slot->IsAdCached();
    } catch (...) {
        Exception(std::current_exception(), index);
        return false;
    }
}

// Network reachability is not looked at here, so Show can still refuse after this answered true.
bool AdBaseManager::IsReady() {
    if (!enabled) {
        Log("You try get load state " + std::string(engine::EnumName(type)) + " but manager is disabled!");
        return false;
    }
    for (int i = 0; i < static_cast<int>(status.size()); ++i)
        if (IsReady(i)) return true;
    return false;
}

void AdBaseManager::BeforeRequest(int index) {
    SafeDisposeAd(index);
    Log("Request", index);
}

// Tries the slots in list order and stops at the first that shows; an empty network accepts any of
// them. A slot that throws is put aside and the next one is tried, so one bad provider does not
// end the attempt.
bool AdBaseManager::Show(const std::string& network) {
    if (!enabled) {
        Log("You try show " + std::string(engine::EnumName(type)) + " but manager is disabled!");
        return false;
    }
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable &&
        !AdsSettings::Remote::IsAllowedAdNoNetwork()) {
        Log("Show Failed. Network not reachable");
        return false;
    }
    for (int i = 0; i < static_cast<int>(status.size()); ++i) {
        std::shared_ptr<AdAgent> slot = status[static_cast<std::size_t>(i)];
        if (!slot) continue;
        try {
            if (!network.empty() && slot->GetNetwork() != network) continue;
            // For an Idle slot without a ready ad, CheckValidCache also posts a failure, which
            // puts the slot in Error for 10 s from the next frame.
            if (slot->currStatus != AdStatus::Idle || !slot->CheckValidCache()) continue;
            const int seconds = slot->GetLastResponseTime();
            Log("Try Show. Response seconds: " + std::to_string(seconds), i);
            AnalyticsLog("TryShow", i, seconds);
            // Set before the show, so IsVisible already holds while the provider's ShowAd runs. If
            // no slot succeeds, the line after the loop puts it back to -1.
            active_index = i;
            slot->TryShowAd();
            return true;
        } catch (...) {
            const std::exception_ptr e = std::current_exception();
            Exception(e, i);
            SafeDisposeAd(i);
            // The text is set before SetErrorState because that call announces the change, and
            // listeners read the message. The timer is then started, since the 120 s run out only
            // when a tick looks at the stamp.
            slot->message = "Show failed:" + ErrorText(e);
            slot->SetErrorState(120);
            StartHandlerIntervals();
        }
    }
    active_index = -1;
    Log("Show " + network + " Failed. No Fill");
    if (!network.empty()) AnalyticsLog("ShowFailed", -1, -1);
    return false;
}

void AdBaseManager::OnLoaded(AdAgent& slot) {
    Log("Loaded. Response seconds: " + std::to_string(slot.GetLastResponseTime()), slot.index);
    // After a load only lower levels are still of interest. With a minimum of 1 and a target of 5,
    // a load at level 3 makes the target 2; one at level 1 would give 0 and is held at 1. The
    // target is never raised here, and once it equals the minimum no further walk is posted from
    // this place.
    if (minimum_level < target_level && IsValidIndex(slot.index)) {
        const int below = mediationInfos[static_cast<std::size_t>(slot.index)].lvl_ - 1;
        target_level = std::max(minimum_level, std::min(target_level, below));
        Log("After loaded: Target level has been reduced to " + std::to_string(target_level));
        PostUpdateStack();
    }
}

void AdBaseManager::OnFailedToLoad(AdAgent& slot) {
    Log("Failed to Load: " + slot.message, slot.index);
    PostUpdateStack();
}

// Drops reports of slots other than the shown one, so they reach neither the log nor analytics.
// The -1 leaves out the response time.
void AdBaseManager::ReportOfShownSlot(const AdAgent& slot, const char* text, const char* action) {
    if (slot.index != active_index) return;
    Log(text, slot.index);
    AnalyticsLog(action, slot.index, -1);
}

void AdBaseManager::OnShown(AdAgent& slot) {
    ReportOfShownSlot(slot, "Shown", "Shown");
}

void AdBaseManager::OnClick(AdAgent& slot) {
    ReportOfShownSlot(slot, "Click", "Click");
}

// The log says Completed, while analytics gets the action Reward; reports built on that name
// depend on it.
void AdBaseManager::OnCompleted(AdAgent& slot) {
    ReportOfShownSlot(slot, "Completed", "Reward");
}

// A close of a slot that is not the shown one changes nothing. Otherwise active_index is cleared
// before the walk, which runs on the next frame.
void AdBaseManager::OnClosed(AdAgent& slot) {
    if (slot.index != active_index) return;
    Log("Closed", slot.index);
    AnalyticsLog("Closed", slot.index, -1);
    active_index = -1;
    PostUpdateStack();
}

std::string AdBaseManager::IdPart(int index) const {
    return IsValidIndex(index) ? "[" + mediationInfos[static_cast<std::size_t>(index)].identifier() + "] "
                               : std::string();
}

void AdBaseManager::Log(const std::string& text, int index) {
    if (!AdsSettings::IsNativeDebugEnabled()) return;
    AdsManager::Log(std::string(engine::EnumName(type)) + "\t" + IdPart(index) + text);
}

// Unlike Log, this does not depend on the native debug switch.
void AdBaseManager::Warning(const std::string& text, int index) {
    AdsManager::LogWarning(std::string(engine::EnumName(type)) + "\t" + IdPart(index) + text);
}

void AdBaseManager::Exception(const std::exception& e, int index) {
    Utils::LogException(e,
                        AdsSettings::log_tag() + std::string(engine::EnumName(type)) + " " + IdPart(index));
}

void AdBaseManager::Exception(std::exception_ptr e, int index) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        Exception(x, index);
    } catch (...) {
        Utils::LogException(e, AdsSettings::log_tag() + std::string(engine::EnumName(type)) + " ");
    }
}

// A negative index leaves out the adapter and a negative time the response, as in the ShowFailed
// event, which passes -1 for both. A time of 0 is still sent, provided the remote setting allows
// response times.
void AdBaseManager::AnalyticsLog(const std::string& action, int i, int responseSeconds) {
    AnalyticsManager::Fields fields;
    fields.emplace_back("ad", std::string(engine::EnumName(type)));
    fields.emplace_back("action", action);
    if (IsValidIndex(i))
        fields.emplace_back("adapter", mediationInfos[static_cast<std::size_t>(i)].identifier());
    if (responseSeconds >= 0 && AdsSettings::Remote::IsCollectResponseInfo())
        fields.emplace_back("response", responseSeconds);
    AnalyticsManager::Log("KWB_AdEvent", &fields);
}

} // namespace KWB::ADS::Core
