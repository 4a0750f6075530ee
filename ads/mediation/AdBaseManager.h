#pragma once
// The waterfall of one ad type: one slot per entry of the type's list, in list order, of which a few are kept
// loading or loaded. Entries carry priority levels: the manager works with the entries of its target level
// and above, and lowers the target step by step when they do not fill its stack or once one of them is
// ready. Shows take the first Idle slot in list order with a valid loaded ad. A 2 s real-time timer looks at
// slots waiting on a time stamp; walks are retried every second while the device is offline.
// Main thread only; delayed calls of a dropped manager do nothing.
#include "ads/mediation/AdAgent.h"
#include "engine/core/Routine.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"
#include "framework/bridges/AdType.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace KWB::ADS::Core {

class AdBaseManager {
public:
    using AdAgent = Mediation::AdAgent;
    using MediationInfo = Mediation::MediationInfo;

    static constexpr float update_stack_interval = 2.f;

    /// The state of one walk over a manager's slots; Next() yields the slot indexes of the walk.
    class StackInfo {
    public:
        bool isWaiting = false;
        bool fromBelow = false;
        bool readyOne = false;
        int inStack = 0;
        int skipped = 0;
        int callStackSize = 0;
        int index = -1;
        int targetLevel = 0;
        const std::vector<MediationInfo>* mediationInfos = nullptr;

        StackInfo(const std::vector<MediationInfo>& infos, int target, bool below, int stackSize);
        /// Moves to the next slot of the target level range; false when the walk ends.
        bool Next();
        void SetLoading(bool ready, bool firstLoad = false);
        bool NeedUpdateMore() const;
    };

    AdType type;
    std::vector<std::shared_ptr<AdAgent>> status;
    std::vector<MediationInfo> mediationInfos;
    /// Network name -> the slot holding its request (identity only; null: the network is starting).
    std::unordered_map<std::string, const AdAgent*> requesting;
    int call_count_in_stack = 2;
    int active_index = -1;
    int update_stack_version = 0;
    int target_level = 0;
    int minimum_level = 0;
    bool enabled = false;
    engine::Coroutine check_intervals_loop;
    engine::Coroutine wait_network_reachable;
    /// The one-second walk after a target-level reduction; emptied when it runs.
    engine::Coroutine reduce_level_retry;

    /// Slots of `source` whose entries stay listed are taken over with their state.
    AdBaseManager(AdType adType, const std::vector<int>& settings,
                  const std::vector<MediationInfo>* all_providers, AdBaseManager* source);
    AdBaseManager(const AdBaseManager&) = delete;
    AdBaseManager& operator=(const AdBaseManager&) = delete;
    /// Stops the timers and detaches the slots still pointing here.
    virtual ~AdBaseManager();

    virtual float GetRequestInterval();
    virtual void OnDisable(const std::string& text);
    virtual void UpdateStatus(StackInfo& stack);
    virtual void BeforeRequest(int index);
    virtual bool IsReady(int index);
    virtual bool Show(const std::string& network);
    virtual bool Show() { return Show(std::string()); }
    virtual bool Hide() { return false; }
    virtual AdPosition GetPosition() { return AdPosition::Undefined; }
    virtual AdSize GetSize() { return AdSize(0, 0); }
    virtual void OnLoaded(AdAgent& slot);
    virtual void OnFailedToLoad(AdAgent& slot);
    virtual void OnCompleted(AdAgent& slot);
    virtual void OnShown(AdAgent& slot);
    virtual void OnClosed(AdAgent& slot);
    virtual void OnClick(AdAgent& slot);

    /// Position of the first equal entry (same network and label), -1 for none.
    int IndexOf(const MediationInfo& info) const;
    bool IsEnabled() const { return enabled; }
    void OnEnable();
    void SafeDisposeAd(int index);
    /// The waterfall step.
    void UpdateStack();
    StackInfo UpdateStackInfo(bool fromBelow, int startVersion);
    void StartHandlerIntervals();
    void TryStopHandlerIntervals();
    /// The timer step.
    void HandleIntervals();
    /// Whether any slot is ready (logs and answers false while disabled).
    bool IsReady();
    /// Debug-mode line: type name, tab, "[identifier] " for a valid index, text.
    void Log(const std::string& text, int index = -1);
    void Warning(const std::string& text, int index = -1);
    void Exception(const std::exception& e, int index = -1);
    void Exception(std::exception_ptr e, int index = -1);
    /// "KWB_AdEvent" with ad, action, adapter (valid index) and response (0 or more, when allowed).
    void AnalyticsLog(const std::string& action, int i, int responseSeconds);

    bool IsValidIndex(int i) const { return i >= 0 && i < static_cast<int>(mediationInfos.size()); }
    /// Stops the interval timer, the offline retry and the level retry.
    void StopTimers();
    /// The message of a caught error.
    static std::string ErrorText(std::exception_ptr e);
    /// Expires when this manager is dropped.
    std::weak_ptr<int> lifeToken() const { return m_life; }

protected:
    /// A callback that runs `f` only while this manager exists.
    std::function<void()> Guarded(std::function<void()> f) const;
    void PostUpdateStack();
    static void StopRoutine(engine::Coroutine& handle);
    void StopIntervalTimer();
    /// An Idle or FirstStart slot: a cached one counts as ready (a first one reports its load), else it
    /// requests.
    void UpdateIdle(StackInfo& stack, AdAgent& slot);
    /// The walk's step by the slot's state; a Timeout slot is skipped, and counts as waiting when
    /// `timeoutWaits`.
    void UpdateByState(StackInfo& stack, AdAgent& slot, bool timeoutWaits);
    /// TryRequestAd on the slot: accepted counts it as waiting, refused as skipped.
    void RequestOrSkip(StackInfo& stack, AdAgent& slot);
    /// The walk's answer to an exception at a slot: logged, Error for 120 s with its text, skipped.
    void FailSlot(StackInfo& stack, AdAgent& slot, std::exception_ptr e);

private:
    /// The log line and analytics action of a report, only for the shown slot.
    void ReportOfShownSlot(const AdAgent& slot, const char* text, const char* action);
    /// "[identifier] " for a valid index, else the empty text.
    std::string IdPart(int index) const;
    /// Makes or reuses the slot at the walk's index through the entry's network wrapper.
    void PrepareSlot(StackInfo& stack);
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace KWB::ADS::Core
