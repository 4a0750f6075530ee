#pragma once
// One ad network of the waterfall: starts its provider at most once, gives up after 5 s of real time, and
// tells the managers that waited for it when the start has ended (a late success still counts). A wrapper
// made without a provider is failed from the start. Start reports may come from any thread: the state
// changes at once, the managers are told on the main thread at the next frame.
#include "ads/mediation/AdStatus.h"
#include "ads/mediation/IAdProvider.h"
#include "ads/mediation/MediationInfo.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KWB::ADS::Core {

class AdBaseManager;

class NetworkWrapper : public Mediation::IAdProviderListener,
                       public std::enable_shared_from_this<NetworkWrapper> {
public:
    static constexpr float init_time_cancel = 5.0f;

    std::shared_ptr<Mediation::IAdProvider> provider;
    Mediation::MediationInfo info;
    std::atomic<AdStatus> state{AdStatus::Pending};

    /// A failed wrapper: no provider, InitFailed with `message`.
    NetworkWrapper(Mediation::MediationInfo entry, std::string message);
    NetworkWrapper(std::shared_ptr<Mediation::IAdProvider> adProvider, Mediation::MediationInfo entry);

    /// Why the network cannot serve.
    std::string error_message() const;
    /// Adds the manager to the ones told when the start ends (once each).
    void SubscribeOnInit(AdBaseManager* manager);
    /// Starts the network (only from Pending). @warning Main thread only.
    void Init();
    /// "[network] ", or the empty text without a provider.
    std::string GetName() const;

    // IAdProviderListener (any thread)
    void OnInitialized(bool success, const std::string& message) override;
    void OnInitializeDone() override { OnInitialized(true, ""); }
    void Log(const std::string& message) override;
    void Warning(const std::string& message) override;

    /// The time-out: only while Loading.
    void InitCancelByTime();
    /// Each waiting manager drops the network's request mark and walks again; an exception ends the walk.
    void CallManagersOnInit();
    void CallManagersOnInitAndClear();

private:
    void SetError(std::string message);
    void Post(void (NetworkWrapper::*step)());

    mutable std::mutex m_mutex;
    std::string m_error_message;
    struct Waiting {
        AdBaseManager* manager;
        std::weak_ptr<int> life;
    };
    std::vector<Waiting> m_call_on_init;
    bool m_has_call_on_init = false;
};

} // namespace KWB::ADS::Core
