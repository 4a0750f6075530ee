#pragma once
// One ad slot of the in-process waterfall: a mediation entry of one ad type as a network provider serves it.
// The slot keeps its state, an error or information text, the game-time stamp at which the state is looked at
// again, its request interval and the time of its last request; its manager (AdBaseManager) drives it.
// Providers may report loads, failures, shows, clicks, completions and closes from any thread: each report
// only posts its work to the next frame (NextFrameCall) and returns; a close takes two frames.
// Slots are owned through shared pointers (posted work keeps its slot alive); everything else runs on the
// main thread.
#include "ads/mediation/IAdStatus.h"
#include "ads/mediation/MediationInfo.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace KWB::ADS::Core {
class AdBaseManager;
}

namespace KWB::ADS::Mediation {

class AdAgent : public IAdStatus, public std::enable_shared_from_this<AdAgent> {
public:
    /// The stamp "never by timer": Skiped and Ignored slots wait for ever.
    static constexpr float never_stamp = std::numeric_limits<float>::max();

    bool ad_ready = false;
    Core::AdStatus currStatus = Core::AdStatus::Pending;
    std::string message;
    int index = 0;
    /// The owning manager; cleared when that manager is dropped. @warning Main thread only.
    Core::AdBaseManager* manager = nullptr;
    /// Game time when the state is looked at again; -0.1 or less: never by timer.
    float status_time_stamp = -1;
    float request_interval = 0;
    /// Game time of the running request; after a load, minus the seconds it took; 0 after a failure.
    float last_request_time_stamp = 0;

    AdAgent() = default;
    AdAgent(const AdAgent&) = delete;
    AdAgent& operator=(const AdAgent&) = delete;
    ~AdAgent() override = default;

    // IAdStatus
    AdType GetAdType() override;
    Core::AdStatus status() override { return currStatus; }
    std::string GetIdentifier() override;
    std::string GetError() override { return message; }
    /// IsAdCached(); an exception is logged through the manager and answers false.
    bool IsReady() override;
    /// The debug views' switch between ignored or skipped and back.
    void ToggleIgnoreMode() override;
    /// The name of the entry's loading mode; "Uncnow" without a manager.
    std::string GetLoadingMode() override;

    virtual bool IsAdReady() { return IsAdCached(); }
    virtual bool IsAdCached() { return ad_ready; }
    virtual void SetCached() { ad_ready = true; }
    virtual void OnAdReadyChanged(bool ready, const std::string& text, float delay);
    /// Report of a load (any thread).
    virtual void OnAdLoaded();
    /// Report of a failed load (any thread): a negative delay waits one interval, 0 none.
    virtual void OnAdFailedToLoad(const std::string& text, float delay);
    virtual void OnAdShown();
    virtual void OnAdClosed();
    /// Shows the loaded ad.
    virtual void ShowAd() = 0;
    /// Starts a load; the empty text on success, else an error text.
    virtual std::string RequestAd() = 0;
    virtual void Dispose() { ad_ready = false; }

    void SetManager(Core::AdBaseManager* owner, int position);
    /// Starts a load through RequestAd, honouring the network's request mark; true when it runs.
    bool TryRequestAd();
    /// Stores this slot's identifier as the type's last shown ad (saved at once), then ShowAd().
    void TryShowAd();
    /// True when a loaded ad is ready; else an "Invalid cache" failure of 10 s is posted.
    bool CheckValidCache();
    /// The timer step at game time `curr_time`; true when the state changed.
    bool CheckState(float curr_time);
    /// Error state for `delay` seconds (below -0.1: one interval); nothing while Pending.
    void SetErrorState(float delay);
    bool IsWaitingOperation() const {
        return currStatus != Core::AdStatus::Skiped && currStatus != Core::AdStatus::InitFailed &&
               currStatus != Core::AdStatus::NotSupportedType && status_time_stamp > -0.1f;
    }
    bool IsLoading() const {
        return currStatus == Core::AdStatus::Loading || currStatus == Core::AdStatus::Timeout;
    }
    /// The slot has a manager and is its shown slot.
    bool IsVisible() const;
    /// The seconds the last load took.
    int GetLastResponseTime() const { return static_cast<int>(-last_request_time_stamp); }
    std::string GetStatusName() const;
    /// Reports of the provider (any thread).
    void OnAdClicked();
    void OnAdCompleted();
    /// Removes the network's request mark, whoever holds it (load modes above Default).
    void CancelManagerRequestMode();
    /// The same, only while this slot holds the mark.
    void CancelManagerRequestModeIfThis();
    void Log(const std::string& text);
    void Warning(const std::string& text);

protected:
    /// The main-thread part of a load report.
    void LoadStep();
    /// The entry of this slot at its manager, or null.
    const MediationInfo* Entry() const;
    /// Posts `step` for the next frame (any thread), keeping this slot alive until it ran.
    void PostStep(std::function<void()> step);
    void SetState(Core::AdStatus state) { currStatus = state; }
    void RaiseStatusChanged();

private:
    void FailStep(const std::string& text, float delay);
    void CloseStep();
    bool UsesRequestMark() const;
};

/// A placeholder slot for an entry that cannot serve: it never loads or shows.
class AdAgentInvalid : public AdAgent {
public:
    AdAgentInvalid(Core::AdStatus state, std::string text, std::string network);
    std::string GetMediationInfo() override { return "Invalid agent"; }
    std::string GetNetwork() override { return m_network; }
    /// @warning Throws std::logic_error: not implemented.
    void ShowAd() override;
    /// @warning Throws std::logic_error: not implemented.
    std::string RequestAd() override;

private:
    std::string m_network;
};

} // namespace KWB::ADS::Mediation
