// The waterfall step of AdBaseManager: one walk from the top (and in the fast modes one from the bottom),
// the slots made through the network wrappers, and the target-level reductions.
#include "ads/mediation/AdBaseManager.h"

#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/MediationManager.h"
#include "ads/mediation/NetworkWrapper.h"
#include "ads/mediation/NotImplementedException.h"
#include "engine/platform/Application.h"
#include "framework/core/DelayedCallHandler.h"

namespace KWB::ADS::Core {

using Mediation::AdAgent;
using Mediation::AdAgentInvalid;

// A walk from below starts one past the last slot, so the first Next() lands on it. The list is
// held by pointer and must outlive the walk.
AdBaseManager::StackInfo::StackInfo(const std::vector<MediationInfo>& infos, int target, bool below,
                                    int stackSize)
    : fromBelow(below), callStackSize(stackSize), index(below ? static_cast<int>(infos.size()) : -1),
      targetLevel(target), mediationInfos(&infos) {}

// The full-stack test comes before the step, so slots after the one that filled the stack are
// neither visited nor counted as skipped. Entries below the target level are counted and passed
// over: with levels 2, 1, 0 and target 1, a walk from the top that never fills yields slots 0 and
// 1, then ends with skipped at 1.
bool AdBaseManager::StackInfo::Next() {
    const int count = static_cast<int>(mediationInfos->size());
    while (true) {
        if (inStack >= callStackSize) return false;
        index += fromBelow ? -1 : 1;
        if (index < 0 || index >= count) return false;
        if ((*mediationInfos)[static_cast<std::size_t>(index)].lvl_ < targetLevel) {
            ++skipped;
            continue;
        }
        return true;
    }
}

// A ready slot marks the stack full, so the following Next() ends the walk; in the mode that
// prepares all networks it takes no place and the walk goes on. A loading slot takes one place.
void AdBaseManager::StackInfo::SetLoading(bool ready, bool) {
    if (ready) {
        if (!AdsSettings::forcePrepareAllNetworksMode()) inStack = callStackSize;
        readyOne = true;
    } else {
        isWaiting = true;
        ++inStack;
    }
}

// Decides whether the interval timer stays on. A ready slot alone fills the stack and leaves
// isWaiting false, so the timer can stop; a slot still loading ahead of it keeps the timer.
bool AdBaseManager::StackInfo::NeedUpdateMore() const {
    return AdsSettings::forcePrepareAllNetworksMode() || isWaiting || inStack < callStackSize;
}

void AdBaseManager::UpdateStack() {
    if (mediationInfos.empty()) return;
    if (type != AdType::Small && active_index >= 0) {
        Log("Update stack are skipped. Already shown right now.", active_index);
        return;
    }
    StopRoutine(wait_network_reachable);
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        wait_network_reachable =
            DelayedCallHandler::DelayedCall(Guarded([this] { UpdateStack(); }), 1.f, true);
        return;
    }
    // Marks this walk as the current one. When something called from the walk gets to this line
    // again, the number changes and the outer walk gives up at its next check, leaving target
    // level and timers to the newer one.
    const int version = (update_stack_version + 1) % 1000;
    update_stack_version = version;
    StackInfo stack = UpdateStackInfo(false, version);
    if (update_stack_version != version) return;
    const LoadingManagerMode mode = AdsSettings::loadingMode();
    // The second walk, from the last slot upward, runs only at the lowest target and with no ready
    // slot. Its result is dropped: it matters for the request it may start, while the decisions
    // below use the first walk.
    if (target_level == minimum_level &&
        (mode == LoadingManagerMode::FastestRequests || mode == LoadingManagerMode::FastRequests)) {
        bool anyReady = false;
        for (int i = 0; i < static_cast<int>(status.size()) && !anyReady; ++i)
            anyReady = IsReady(i);
        if (!anyReady) UpdateStackInfo(true, version);
    }
    if (update_stack_version != version) return;
    // The number of places that could be filled: with a stack of 2 and three slots of which two
    // were skipped, n is 1, so one loading slot counts as filled (1/1).
    const int n = std::min(stack.callStackSize, static_cast<int>(status.size()) - stack.skipped);
    Log("Update Stack status. Is filled: " + std::to_string(stack.inStack) + "/" + std::to_string(n));
    // Above the minimum level the stack size is 1, so one loading slot holds the target where it
    // is. A ready slot, or a level range with nothing loading, lowers it by one and walks again
    // after a second; a target of 2 needs two such passes to reach a minimum of 0.
    if (minimum_level < target_level && (stack.readyOne || n < 1 || stack.inStack < n)) {
        --target_level;
        StopIntervalTimer();
        Log("After Update: Target level has been reduced to " + std::to_string(target_level));
        // Its own handle, emptied when it runs, so the interval timer can start again meanwhile.
        StopRoutine(reduce_level_retry);
        reduce_level_retry = DelayedCallHandler::DelayedCall(Guarded([this] {
                                                                 reduce_level_retry = {};
                                                                 UpdateStack();
                                                             }),
                                                             1.f, true);
        return;
    }
    if (stack.NeedUpdateMore())
        StartHandlerIntervals();
    else
        TryStopHandlerIntervals();
}

AdBaseManager::StackInfo AdBaseManager::UpdateStackInfo(bool fromBelow, int startVersion) {
    const int callStackSize = (fromBelow || minimum_level < target_level ||
                               AdsSettings::loadingMode() > LoadingManagerMode::Optimal)
                                  ? 1
                                  : call_count_in_stack;
    StackInfo stack(mediationInfos, target_level, fromBelow, callStackSize);
    if (update_stack_version != startVersion) return stack;
    while (stack.Next()) {
        if (update_stack_version != startVersion) return stack;
        const auto& slot = status[static_cast<std::size_t>(stack.index)];
        // A Pending slot is treated as a placeholder and goes through PrepareSlot again on each
        // walk that reaches it.
        if (slot && slot->currStatus != AdStatus::Pending)
            UpdateStatus(stack);
        else
            PrepareSlot(stack);
    }
    return stack;
}

void AdBaseManager::PrepareSlot(StackInfo& stack) {
    const int i = stack.index;
    const MediationInfo& entry = mediationInfos[static_cast<std::size_t>(i)];
    std::shared_ptr<NetworkWrapper> wrapper = MediationManager::FindProvider(entry.net);
    if (!wrapper) {
        ++stack.skipped;
        return;
    }
    std::shared_ptr<AdAgent>& place = status[static_cast<std::size_t>(i)];
    // The state tested here is the network's, not the slot's: Idle means slots can be made.
    switch (wrapper->state.load()) {
    case AdStatus::Idle: {
        if (entry.IsBlocked()) {
            // The placeholder is InitFailed rather than Pending, so later walks skip it in
            // UpdateByState and do not come back here.
            place = std::make_shared<AdAgentInvalid>(AdStatus::InitFailed, "in black list Remote Setting",
                                                     entry.net);
            Log("in black list Remote Setting", i);
            return;
        }
        std::shared_ptr<AdAgent> slot = place;
        std::string text;
        try {
            if (!wrapper->provider) throw NotSupportedException("no provider");
            switch (type) {
            case AdType::Small:
                slot = wrapper->provider->InitBanner(entry);
                break;
            case AdType::Interstitial:
                slot = wrapper->provider->InitInterstitial(entry);
                break;
            case AdType::Rewarded:
                slot = wrapper->provider->InitRewarded(entry);
                break;
            default:
                throw NotSupportedException("Not supported type " + std::string(engine::EnumName(type)));
            }
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = "unknown error";
        }
        if (!slot) {
            place = std::make_shared<AdAgentInvalid>(AdStatus::NotSupportedType, text, entry.net);
            Log(entry.identifier() + " Set listener failed. " + text, i);
            ++stack.skipped;
            return;
        }
        // FirstStart makes UpdateIdle report an ad that is already cached. The slot must be in its
        // place before UpdateStatus, which reads it from status.
        slot->currStatus = AdStatus::FirstStart;
        slot->message.clear();
        slot->SetManager(this, i);
        place = slot;
        UpdateStatus(stack);
        return;
    }
    case AdStatus::Loading:
        wrapper->SubscribeOnInit(this);
        stack.SetLoading(false);
        requesting[entry.net] = nullptr;
        return;
    case AdStatus::Pending:
        // Subscribes before Init(), so an outcome reported from inside Init() finds this manager
        // listening. The starting network takes a place in the stack like a loading slot.
        wrapper->SubscribeOnInit(this);
        wrapper->Init();
        stack.SetLoading(false);
        requesting[entry.net] = nullptr;
        return;
    case AdStatus::Timeout:
    case AdStatus::InitFailed:
        // A new placeholder is Pending, so a later walk returns here and can still make the slot
        // once the network is Idle.
        if (place)
            place->message = wrapper->error_message();
        else
            place = std::make_shared<AdAgentInvalid>(AdStatus::Pending, wrapper->error_message(), entry.net);
        ++stack.skipped;
        return;
    default:
        ++stack.skipped;
        return;
    }
}

void AdBaseManager::RequestOrSkip(StackInfo& stack, AdAgent& slot) {
    if (slot.TryRequestAd())
        stack.SetLoading(false);
    else
        ++stack.skipped;
}

void AdBaseManager::UpdateIdle(StackInfo& stack, AdAgent& slot) {
    if (slot.IsAdCached()) {
        stack.SetLoading(true);
        if (slot.currStatus == AdStatus::FirstStart) slot.OnAdLoaded();
    } else {
        RequestOrSkip(stack, slot);
    }
}

void AdBaseManager::FailSlot(StackInfo& stack, AdAgent& slot, std::exception_ptr e) {
    Exception(e, stack.index);
    slot.SetErrorState(120);
    slot.message = ErrorText(e);
    ++stack.skipped;
}

void AdBaseManager::UpdateStatus(StackInfo& stack) {
    // This copy of the pointer keeps the slot alive if a callback replaces the entry in status
    // during the step.
    std::shared_ptr<AdAgent> slot = status[static_cast<std::size_t>(stack.index)];
    if (!slot) {
        ++stack.skipped;
        return;
    }
    try {
        UpdateByState(stack, *slot, false);
    } catch (...) {
        FailSlot(stack, *slot, std::current_exception());
    }
}

void AdBaseManager::UpdateByState(StackInfo& stack, AdAgent& slot, bool timeoutWaits) {
    switch (slot.currStatus) {
    case AdStatus::Idle:
    case AdStatus::FirstStart:
        UpdateIdle(stack, slot);
        break;
    case AdStatus::Loading:
        stack.SetLoading(false);
        break;
    case AdStatus::Cached:
        stack.SetLoading(true);
        break;
    case AdStatus::Timeout:
        if (timeoutWaits) stack.isWaiting = true;
        ++stack.skipped;
        break;
    default:
        ++stack.skipped;
        break;
    }
}

} // namespace KWB::ADS::Core
