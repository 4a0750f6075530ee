/*
 * Keeps the best loaded banner of an ordered list on screen while one is wanted. UpdateStatus
 * requests slots loaded for another position or size, OnLoaded and OnFailedToLoad react to the
 * answers, and UpdateVisible chooses, hides and shows. `visible` records the wish and
 * `active_index` the slot on screen, -1 for none, so a banner can be wanted while nothing is
 * showing. A manager built from a source takes over its placement, timing and refresh
 * subscription.
 */
#include "ads/mediation/BannerManager.h"

#include "ads/mediation/AdsManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/DelayedCallHandler.h"

namespace KWB::ADS::Core {

using Mediation::AdBannerAgent;

namespace {
// On a device the adaptive size is served as the standard one.
AdSize DeviceSize(AdSize s) {
    if (s == AdSize::Adaptive_banner() && engine::Application::isMobilePlatform())
        return AdSize::Standard_banner_320x50();
    return s;
}
} // namespace

BannerManager::BannerManager(const std::vector<int>& settings,
                             const std::vector<MediationInfo>* all_providers, BannerManager* source)
    : AdBaseManager(AdType::Small, settings, all_providers, source) {
    // Comes before the empty-list return, so the source stops reacting to refreshes even when this
    // manager has no slots and does not subscribe itself.
    if (source) source->StopListening();
    if (status.empty()) return;
    auto lifecycle = AdsManager::smallBannerLifecycle();
    bool rearm = false;
    if (source) {
        position = source->position;
        size = source->size;
        last_shown_timestamp = source->last_shown_timestamp;
        // The pending re-choice moves here: the old manager's call would walk the old manager.
        rearm = static_cast<bool>(source->update_visible_delayed);
        StopRoutine(source->update_visible_delayed);
    } else if (lifecycle) {
        size = DeviceSize(lifecycle->GetSize());
        position = lifecycle->GetPosition();
    }
    visible = lifecycle && lifecycle->ShouldVisible();
    // Only the rest of the wait is scheduled: a banner shown at 100 and taken over at 103 leaves
    // 100 + 5 - 103 = 2 seconds.
    if (rearm) ScheduleUpdateVisible(last_shown_timestamp + minimum_visible_time - engine::Time::time());
    // The delegate is kept in a member because StopListening needs the same one to unsubscribe.
    // The life token makes a call that arrives after this manager is gone do nothing.
    m_refresh = [this, life = lifeToken()](AdPosition pos, AdSize sz) {
        if (life.lock()) RefreshBannerAd(pos, sz);
    };
    AdsInterop::OnRefreshBannerAd += m_refresh;
}

BannerManager::~BannerManager() {
    StopRoutine(update_visible_delayed);
}

void BannerManager::StopListening() {
    if (m_refresh) AdsInterop::OnRefreshBannerAd -= m_refresh;
    m_refresh = nullptr;
}

AdBannerAgent* BannerManager::BannerAt(int index) const {
    // An `active_index` of -1 ends here too, so callers can pass it unchecked and test the result
    // for null.
    if (index < 0 || index >= static_cast<int>(status.size())) return nullptr;
    return dynamic_cast<AdBannerAgent*>(status[static_cast<std::size_t>(index)].get());
}

void BannerManager::UpdateStatus(StackInfo& stack) {
    AdBannerAgent* slot = BannerAt(stack.index);
    if (!slot) return; // missing or a placeholder: passed over, not counted
    try {
        const AdStatus state = slot->currStatus;
        if (!LoadedHere(*slot)) {
            // The slot holds nothing usable for the current placement. In these states it may be
            // requested again; in any other state it is counted as skipped.
            if (state == AdStatus::Idle || state == AdStatus::Loading || state == AdStatus::Timeout ||
                state == AdStatus::FirstStart || state == AdStatus::Cached)
                RequestOrSkip(stack, *slot);
            else
                ++stack.skipped;
            return;
        }
        UpdateByState(stack, *slot, true);
    } catch (...) {
        FailSlot(stack, *slot, std::current_exception());
    }
}

void BannerManager::BeforeRequest(int index) {
    Log("Request Position(" + std::string(engine::EnumName(position)) + ") Size" + size.ToString(), index);
}

bool BannerManager::IsReady(int index) {
    if (!AdBaseManager::IsReady(index)) return false;
    AdBannerAgent* slot = BannerAt(index);
    // An ad loaded for an earlier position or size does not count as ready, even if the base class
    // accepts it.
    return slot && LoadedHere(*slot);
}

bool BannerManager::Show(const std::string& network) {
    target_network = network;
    visible = true;
    // Chooses at once, without the minimum display time, because the result must tell whether a
    // banner of this network is now active.
    UpdateVisible();
    return active_index >= 0;
}

bool BannerManager::Show() {
    // Lifts the network filter. If a banner is already wanted, this takes effect at the next
    // choice, as none is started here.
    target_network.clear();
    if (!visible) {
        visible = true;
        DelayedUpdateVisible();
    }
    return true;
}

bool BannerManager::Hide() {
    if (visible) {
        visible = false;
        UpdateVisible();
    }
    return true;
}

void BannerManager::ScheduleUpdateVisible(float seconds) {
    update_visible_delayed = DelayedCallHandler::DelayedCall(Guarded([this] {
                                                                 // Cleared first, so that UpdateVisible, which stops
                                                                 // the pending routine, does not stop the one it is
                                                                 // running in.
                                                                 update_visible_delayed = {};
                                                                 UpdateVisible();
                                                             }),
                                                             seconds > 0 ? seconds : 0.f, true);
}

void BannerManager::DelayedUpdateVisible() {
    // One pending call is enough: it chooses from the slots as they are when it runs, including
    // those loaded in the meantime.
    if (update_visible_delayed) return;
    // With a banner shown at 100, a call at 103 waits 2 seconds, while one at 106 gives -1 and
    // chooses at once.
    const float left = last_shown_timestamp + minimum_visible_time - engine::Time::time();
    if (left <= 0)
        UpdateVisible();
    else
        ScheduleUpdateVisible(left);
}

void BannerManager::CancelDelayedUpdateVisible() {
    StopRoutine(update_visible_delayed);
    last_shown_timestamp = 0;
}

void BannerManager::OnLoaded(AdAgent& slot) {
    AdBaseManager::OnLoaded(slot);
    // A lower index means a higher priority. A slot that loads behind the active one changes
    // nothing on screen.
    if (visible && (active_index < 0 || slot.index < active_index)) DelayedUpdateVisible();
}

void BannerManager::OnFailedToLoad(AdAgent& slot) {
    AdBaseManager::OnFailedToLoad(slot);
    // The banner on screen has lost its ad, so its replacement does not wait for the minimum
    // display time.
    if (slot.index == active_index) UpdateVisible();
}

// Each turn of the loop makes a full choice. It ends when a banner is shown or kept, or when no
// slot qualifies; a failed show leads to another turn, which tries the remaining slots.
void BannerManager::UpdateVisible() {
    while (true) {
        StopRoutine(update_visible_delayed);
        const int previous = active_index;
        last_shown_timestamp = 0;
        active_index = -1;
        for (int i = 0; i < static_cast<int>(status.size()); ++i) {
            AdBannerAgent* slot = BannerAt(i);
            if (!slot) continue;
            // Guarded slot by slot, so an exception from one agent does not keep the others from
            // being considered or the previous banner from being hidden.
            try {
                if (visible && active_index < 0 && slot->currStatus == AdStatus::Idle &&
                    (target_network.empty() || slot->GetNetwork() == target_network) && LoadedHere(*slot) &&
                    slot->CheckValidCache()) {
                    // The first match wins. The scan still runs to the end, because the previous
                    // banner may come later in the list and has to be hidden before the new one is
                    // shown.
                    active_index = i;
                } else if (i == previous) {
                    Log("Hidden", previous);
                    slot->HideAd();
                }
            } catch (...) {
                Exception(std::current_exception(), i);
                slot->message = "Show failed:" + ErrorText(std::current_exception());
                slot->SetErrorState(120);
                if (active_index == i) active_index = -1;
            }
        }
        if (active_index < 0) {
            // If a previous banner was taken off, the scan has already logged "Hidden", so the
            // plain message is for the case where none was up.
            if (visible)
                Log("Show " + target_network + " Failed. No Fill");
            else if (previous < 0)
                Log("Hidden");
            return;
        }
        const int chosen = active_index;
        if (chosen == previous) {
            Log("Shown", previous);
            return;
        }
        AdBannerAgent* slot = BannerAt(chosen);
        try {
            slot->TryShowAd();
            last_shown_timestamp = engine::Time::time();
            Log("Shown", chosen);
            return;
        } catch (...) {
            Exception(std::current_exception(), chosen);
            // `active_index` still names the failed slot, so the next turn treats it as the
            // previous banner and calls HideAd on it unless it is chosen again.
            SafeDisposeAd(chosen);
            slot->message = "Show failed:" + ErrorText(std::current_exception());
            slot->SetErrorState(120);
            StartHandlerIntervals();
        }
    }
}

void BannerManager::RefreshBannerAd(AdPosition ad_pos, AdSize ad_size) {
    bool changed = false;
    if (ad_pos != AdPosition::Undefined && ad_pos != position) {
        position = ad_pos;
        changed = true;
    }
    // Converted before the comparison: on a mobile device, asking for the adaptive size while
    // 320x50 is in use is no change and does not restart the requests.
    ad_size = DeviceSize(ad_size);
    if (ad_size != AdSize(0, 0) && ad_size != size) {
        size = ad_size;
    } else if (!changed) {
        return;
    }
    if (AdBannerAgent* shown = BannerAt(active_index)) {
        try {
            shown->HideAd();
        } catch (...) {
            Exception(std::current_exception(), active_index);
        }
    }
    // `visible` stays as it was. With no active slot, the first banner loaded for the new
    // placement passes the test in OnLoaded and is shown.
    active_index = -1;
    StopRoutine(update_visible_delayed);
    last_shown_timestamp = 0;
    UpdateStack();
}

} // namespace KWB::ADS::Core
