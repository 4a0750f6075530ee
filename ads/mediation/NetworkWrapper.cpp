/*
 * Runs the start of one ad network and wakes the managers that wait for it. Init moves the state
 * from Pending to Loading and hands the provider a weak relay; the provider's report, an exception
 * or the timer then ends the start. Reports and exceptions post the walk over the waiting
 * managers, while the timer walks them directly. A failure or time-out keeps the waiting list and
 * a success empties it after the walk, so a success that follows a time-out still finds its
 * managers.
 */
#include "ads/mediation/NetworkWrapper.h"

#include "ads/mediation/AdBaseManager.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

namespace KWB::ADS::Core {

namespace {
// What the provider holds: forwards to the wrapper while it exists, so the two never own each other.
class Relay : public Mediation::IAdProviderListener {
public:
    explicit Relay(std::weak_ptr<NetworkWrapper> w) : m_wrapper(std::move(w)) {}
    void OnInitialized(bool success, const std::string& message) override {
        // The locked pointer keeps the wrapper alive for the length of the call; a report that
        // comes after its destruction is dropped.
        if (auto w = m_wrapper.lock()) w->OnInitialized(success, message);
    }
    void OnInitializeDone() override {
        if (auto w = m_wrapper.lock()) w->OnInitializeDone();
    }
    void Log(const std::string& message) override {
        if (auto w = m_wrapper.lock()) w->Log(message);
    }
    void Warning(const std::string& message) override {
        if (auto w = m_wrapper.lock()) w->Warning(message);
    }

private:
    std::weak_ptr<NetworkWrapper> m_wrapper;
};
} // namespace

// Starting in InitFailed keeps Init, which acts only on Pending, away from the null provider.
NetworkWrapper::NetworkWrapper(Mediation::MediationInfo entry, std::string message)
    : info(std::move(entry)), state(AdStatus::InitFailed), m_error_message(std::move(message)) {}

NetworkWrapper::NetworkWrapper(std::shared_ptr<Mediation::IAdProvider> adProvider,
                               Mediation::MediationInfo entry)
    : provider(std::move(adProvider)), info(std::move(entry)) {}

std::string NetworkWrapper::error_message() const {
    // The text is copied under the lock, because a start report may replace it from another
    // thread.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error_message;
}

void NetworkWrapper::SetError(std::string message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_error_message = std::move(message);
}

void NetworkWrapper::SubscribeOnInit(AdBaseManager* manager) {
    if (!manager) return;
    m_has_call_on_init = true;
    // An equal address counts as a duplicate only while its life token is alive. Otherwise a new
    // manager placed at the address of a destroyed one would be taken for the old one and never be
    // told.
    for (const Waiting& w : m_call_on_init)
        if (w.manager == manager && !w.life.expired()) return;
    m_call_on_init.push_back({manager, manager->lifeToken()});
}

std::string NetworkWrapper::GetName() const {
    if (!provider) return {};
    return "[" + info.net + "] ";
}

void NetworkWrapper::Post(void (NetworkWrapper::*step)()) {
    // The strong pointer in the queued step keeps the wrapper alive until the next frame. For an
    // object no shared_ptr owns it is null, and the step does nothing.
    std::shared_ptr<NetworkWrapper> self = weak_from_this().lock();
    NextFrameCall::Add([self, step] {
        if (self) (self.get()->*step)();
    });
}

void NetworkWrapper::Init() {
    if (state != AdStatus::Pending) return;
    // Set before InitMain, so that a report made inside that call is not overwritten by Loading.
    state = AdStatus::Loading;
    AdsManager::Log("Try init\t" + GetName());
    try {
        provider->InitMain(std::make_shared<Relay>(weak_from_this()));
        // A provider that reported inside InitMain has already left Loading and needs no timer.
        if (state == AdStatus::Loading) {
            std::weak_ptr<NetworkWrapper> weak = weak_from_this();
            DelayedCallHandler::Invoke(
                this,
                [weak] {
                    if (auto self = weak.lock()) self->InitCancelByTime();
                },
                init_time_cancel, true, true);
        }
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        Utils::LogException(e, AdsSettings::log_tag() + "Try init\t" + GetName());
        state = AdStatus::InitFailed;
        SetError(AdBaseManager::ErrorText(e));
        Post(&NetworkWrapper::CallManagersOnInit);
    }
}

void NetworkWrapper::OnInitialized(bool success, const std::string& message) {
    if (success) {
        state = AdStatus::Idle;
        AdsManager::Log("Initialization\t" + GetName() + "successed " + message);
        Post(&NetworkWrapper::CallManagersOnInitAndClear);
    } else {
        // The text is stored before the state changes, so a thread that sees InitFailed from here
        // also finds its reason.
        SetError(message);
        state = AdStatus::InitFailed;
        AdsManager::LogError("Initialization\t" + GetName() + "failed: " + message);
        Post(&NetworkWrapper::CallManagersOnInit);
    }
}

void NetworkWrapper::Log(const std::string& message) {
    AdsManager::Log("Internal\t" + GetName() + message);
}

void NetworkWrapper::Warning(const std::string& message) {
    AdsManager::LogWarning("Internal\t" + GetName() + message);
}

void NetworkWrapper::InitCancelByTime() {
    // A report that came before the timer has left Idle or InitFailed, and the timer then changes
    // nothing.
    if (state != AdStatus::Loading) return;
    state = AdStatus::Timeout;
    SetError("canceld by time out");
    AdsManager::LogError("Initialization\t" + GetName() + error_message());
    CallManagersOnInit();
}

void NetworkWrapper::CallManagersOnInit() {
    if (!m_has_call_on_init) return;
    // A walk may subscribe again: take the list as it is now.
    const std::vector<Waiting> waiting = m_call_on_init;
    for (const Waiting& w : waiting) {
        // An expired token means the manager is gone, so its raw pointer is not touched.
        auto alive = w.life.lock();
        if (!alive) continue;
        w.manager->requesting.erase(info.net);
        w.manager->UpdateStack();
    }
}

// The list is emptied only after the walk, so subscriptions made during it go too; an exception
// from a manager leaves both the list and the flag as they were.
void NetworkWrapper::CallManagersOnInitAndClear() {
    CallManagersOnInit();
    m_call_on_init.clear();
    m_has_call_on_init = false;
}

} // namespace KWB::ADS::Core
