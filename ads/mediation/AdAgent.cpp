/*
 * Runs the life of one ad slot: it requests a load, takes in the provider's reports and moves the
 * slot through states such as Loading, Timeout, Error and Idle. A report is posted to the next
 * frame, where it updates the slot and calls the manager. Time-outs and waits share
 * status_time_stamp, which the manager's timer checks through CheckState. Slots of one network
 * also share the manager's requesting map: under load modes above Default a mark there names the
 * slot that asked last, and the single modes refuse a request while another slot holds it.
 */
#include "ads/mediation/AdAgent.h"

#include "ads/mediation/AdBaseManager.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/MediationManager.h"
#include "ads/mediation/NetworkWrapper.h"
#include "ads/mediation/NotImplementedException.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/NextFrameCall.h"

namespace KWB::ADS::Mediation {

using Core::AdStatus;

namespace {
float Now() {
    return engine::Time::time();
}
} // namespace

const MediationInfo* AdAgent::Entry() const {
    if (!manager || !manager->IsValidIndex(index)) return nullptr;
    return &manager->mediationInfos[static_cast<std::size_t>(index)];
}

bool AdAgent::UsesRequestMark() const {
    const MediationInfo* entry = Entry();
    return entry && entry->load_mode > LoadingNetMode::Default;
}

AdType AdAgent::GetAdType() {
    return manager ? manager->type : AdType::None;
}

std::string AdAgent::GetIdentifier() {
    const MediationInfo* entry = Entry();
    return entry ? entry->identifier() : std::string();
}

bool AdAgent::IsReady() {
    try {
        return IsAdCached();
    } catch (...) {
        if (manager) manager->Exception(std::current_exception(), index);
        return false;
    }
}

std::string AdAgent::GetLoadingMode() {
    const MediationInfo* entry = Entry();
    return entry ? std::string(engine::EnumName(entry->load_mode)) : "Uncnow";
}

void AdAgent::OnAdReadyChanged(bool ready, const std::string& text, float delay) {
    if (ready)
        OnAdLoaded();
    else
        OnAdFailedToLoad(text, delay);
}

// Steps capture a raw this; the shared pointer stored beside them keeps the slot alive until they
// ran. That works only for a slot already owned by a shared_ptr: otherwise, as inside a
// constructor, lock() gives null.
void AdAgent::PostStep(std::function<void()> step) {
    std::shared_ptr<AdAgent> self = weak_from_this().lock();
    NextFrameCall::Add([self, step = std::move(step)] { step(); });
}

void AdAgent::OnAdLoaded() {
    PostStep([this] { LoadStep(); });
}

void AdAgent::LoadStep() {
    SetCached();
    message.clear();
    SetState(AdStatus::Idle);
    // A positive stamp is the start of a running request. Requested at 100 and loaded at 108
    // stores -8, which GetLastResponseTime returns as 8; the negative sign also keeps a repeated
    // load report from measuring again. A load slower than the interval raises it: 40 s against 25
    // makes it 40.
    if (last_request_time_stamp > 0) {
        const float elapsed = Now() - last_request_time_stamp;
        last_request_time_stamp = -elapsed;
        if (elapsed > request_interval) request_interval = elapsed;
    }
    status_time_stamp = -1;
    const MediationInfo* entry = Entry();
    // SingleCache keeps its mark past the load, so another single-mode slot of that network cannot
    // request while this ad is held; a close or a failure removes it.
    if (entry && entry->load_mode == LoadingNetMode::SingleRequest) CancelManagerRequestModeIfThis();
    if (manager) manager->OnLoaded(*this);
    RaiseStatusChanged();
}

void AdAgent::OnAdFailedToLoad(const std::string& text, float delay) {
    PostStep([this, text, delay] { FailStep(text, delay); });
}

void AdAgent::FailStep(const std::string& text, float delay) {
    message = text;
    ad_ready = false;
    SetState(AdStatus::Error);
    last_request_time_stamp = 0;
    // At time 200 with an interval of 25, a delay of -1 lets the Error state run out after 225,
    // and a delay of 10 after 210. Zero goes back to Idle at once, with the error text kept.
    if (delay < 0) {
        status_time_stamp = Now() + request_interval;
    } else if (delay > 0) {
        status_time_stamp = Now() + delay;
    } else {
        SetState(AdStatus::Idle);
        status_time_stamp = -1;
    }
    RaiseStatusChanged();
    CancelManagerRequestMode();
    if (manager) manager->OnFailedToLoad(*this);
}

void AdAgent::OnAdShown() {
    PostStep([this] {
        if (manager) manager->OnShown(*this);
    });
}

void AdAgent::OnAdClicked() {
    PostStep([this] {
        if (manager) manager->OnClick(*this);
    });
}

void AdAgent::OnAdCompleted() {
    PostStep([this] {
        if (manager) manager->OnCompleted(*this);
    });
}

void AdAgent::OnAdClosed() {
    PostStep([this] { CloseStep(); });
}

void AdAgent::CloseStep() {
    ad_ready = false;
    ad_ready = IsAdReady();
    // The manager hears of the close one frame later. OnClosed clears active_index, after which
    // reports of this slot are dropped, so a completion reported in the same frame as the close
    // still counts.
    PostStep([this] {
        CancelManagerRequestMode();
        if (manager) manager->OnClosed(*this);
        RaiseStatusChanged();
    });
}

void AdAgent::SetManager(Core::AdBaseManager* owner, int position) {
    index = position;
    manager = owner;
    if (owner) request_interval = owner->GetRequestInterval();
}

bool AdAgent::TryRequestAd() {
    if (!manager) return false;
    const MediationInfo* entry = Entry();
    const bool single = entry && (entry->load_mode == LoadingNetMode::SingleRequest ||
                                  entry->load_mode == LoadingNetMode::SingleCache);
    if (single) {
        auto mark = manager->requesting.find(entry->net);
        if (mark != manager->requesting.end() && mark->second != this) {
            message = "Another is already processed";
            return false;
        }
    }
    manager->BeforeRequest(index);
    ad_ready = false;
    message = RequestAd();
    bool started = false;
    // A provider may report its load from inside RequestAd: the report waits for the next frame,
    // when Loading and the stamps below are already set.
    if (message.empty()) {
        last_request_time_stamp = Now();
        SetState(AdStatus::Loading);
        // Loading gets a quarter of the interval: with 20 s and a request at 100, CheckState turns
        // it into Timeout after 105 and, a full interval later, into Idle. The mark is kept until
        // that second step.
        status_time_stamp = Now() + 0.25f * request_interval;
        entry = Entry();
        if (entry && entry->load_mode > LoadingNetMode::Default && manager)
            manager->requesting[entry->net] = this;
        started = true;
    } else {
        Log("Load canceled with error: " + message);
        SetState(AdStatus::Idle);
        status_time_stamp = -1;
        CancelManagerRequestMode();
    }
    RaiseStatusChanged();
    return started;
}

void AdAgent::TryShowAd() {
    // Saved before the show, so the identifier is kept even when ShowAd throws.
    engine::PlayerPrefs::SetString(std::string(AdsSettings::last_info_prefs) +
                                       std::string(engine::EnumName(GetAdType())),
                                   GetIdentifier());
    engine::PlayerPrefs::Save();
    ShowAd();
}

bool AdAgent::CheckValidCache() {
    if (IsAdReady()) return true;
    OnAdFailedToLoad("Invalid cache", 10);
    return false;
}

bool AdAgent::CheckState(float curr_time) {
    if (currStatus == AdStatus::Pending || currStatus == AdStatus::InitFailed) return false;
    // A stamp of -1 means no timer, and never_stamp cannot be passed, as no game time exceeds the
    // largest float.
    if (status_time_stamp <= -0.1f || !(curr_time > status_time_stamp)) return false;
    if (currStatus == AdStatus::Loading) {
        SetState(AdStatus::Timeout);
        message = "Request timeout";
        status_time_stamp = curr_time + request_interval;
    } else {
        CancelManagerRequestMode();
        SetState(AdStatus::Idle);
        message.clear();
        status_time_stamp = -1;
    }
    RaiseStatusChanged();
    return true;
}

// Acts at once, where a failure report waits a frame. The message is left to the caller, and a
// delay of 0 still enters Error until the next timer check.
void AdAgent::SetErrorState(float delay) {
    if (currStatus == AdStatus::Pending) return;
    SetState(AdStatus::Error);
    if (delay < -0.1f) delay = request_interval;
    status_time_stamp = Now() + delay;
    RaiseStatusChanged();
    last_request_time_stamp = 0;
    CancelManagerRequestMode();
}

// Comparing the pointer as well as the index rejects a slot whose place in the manager's list is
// now held by another.
bool AdAgent::IsVisible() const {
    return manager && manager->active_index == index && manager->IsValidIndex(index) &&
           manager->status[static_cast<std::size_t>(index)].get() == this;
}

std::string AdAgent::GetStatusName() const {
    return std::string(engine::EnumName(currStatus));
}

void AdAgent::CancelManagerRequestMode() {
    if (!UsesRequestMark()) return;
    manager->requesting.erase(Entry()->net);
}

void AdAgent::CancelManagerRequestModeIfThis() {
    if (!UsesRequestMark()) return;
    auto mark = manager->requesting.find(Entry()->net);
    if (mark != manager->requesting.end() && mark->second == this) manager->requesting.erase(mark);
}

void AdAgent::Log(const std::string& text) {
    if (manager) manager->Log(text, index);
}

void AdAgent::Warning(const std::string& text) {
    if (manager) manager->Warning(text, index);
}

void AdAgent::RaiseStatusChanged() {
    AdsManager::ChangeAdStatus(*this);
}

// Pending and Ignored swap, Skiped returns to Idle, and other states that get past the checks,
// such as Loading or Error, become Skiped. The earlier state is not remembered, so a slot skipped
// in Error comes back as Idle.
void AdAgent::ToggleIgnoreMode() {
    if (currStatus == AdStatus::InitFailed || currStatus == AdStatus::NotSupportedType) return;
    const std::string network = GetNetwork();
    auto wrapper = Core::MediationManager::FindProvider(network);
    if (!wrapper) {
        Log("Network wapper not found for " + network);
        return;
    }
    const AdStatus netState = wrapper->state;
    if (netState == AdStatus::Timeout || netState == AdStatus::Error || netState == AdStatus::InitFailed) {
        Log("Network right now " + std::string(engine::EnumName(netState)));
        return;
    }
    switch (currStatus) {
    case AdStatus::Pending:
        SetState(AdStatus::Ignored);
        status_time_stamp = never_stamp;
        CancelManagerRequestModeIfThis();
        break;
    case AdStatus::Ignored:
        SetState(AdStatus::Pending);
        status_time_stamp = -1;
        message.clear();
        break;
    case AdStatus::Skiped:
        SetState(AdStatus::Idle);
        status_time_stamp = -1;
        message.clear();
        break;
    default:
        SetState(AdStatus::Skiped);
        status_time_stamp = never_stamp;
        message = "Ignored";
        CancelManagerRequestModeIfThis();
        break;
    }
    RaiseStatusChanged();
    if (manager) manager->UpdateStack();
}

AdAgentInvalid::AdAgentInvalid(AdStatus state, std::string text, std::string network)
    : m_network(std::move(network)) {
    currStatus = state;
    message = std::move(text);
}

void AdAgentInvalid::ShowAd() {
    throw NotImplementedException();
}

std::string AdAgentInvalid::RequestAd() {
    throw NotImplementedException();
}

} // namespace KWB::ADS::Mediation
