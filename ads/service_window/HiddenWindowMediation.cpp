// The service window's waterfall list: one row per entry of the shown type's order.
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/IAdStatus.h"
#include "ads/mediation/IMediationInfo.h"
#include "ads/service_window/HiddenWindow.h"
#include "ads/service_window/PointerClickHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DelayedCallHandler.h"

#include <algorithm>

namespace KWB {

using ADS::AdType;
using ADS::IAdStatus;
using ADS::Core::AdStatus;
using Window = HiddenInformation::HiddenWindow;

Window::MediationView::MediationView(AdType type_, engine::RectTransform* parent) : type(type_) {
    engine::RectTransform* rt = nullptr;
    engine::GameObject* go = CanvasConstructor::AddObject("Ads" + engine::EnumName(type), parent, rt,
                                                          {0, 1, 1, 1}, {0, 0, 0, 0}, 0.5f, 1);
    container = engine::Ref<engine::GameObject>(go);
    transform = engine::Ref<engine::RectTransform>(rt);
}

// Here position is a running offset from the top, and the value returned is the offset just past
// the last row, which the callers set as the content height. Starting at 100, three rows sit at
// 100, 156 and 212 and the result is 268. Without a live parent no row is made and the position
// comes back unchanged.
float Window::MediationView::CreateView(float position, std::vector<std::shared_ptr<IAdStatus>> status_) {
    status = std::move(status_);
    // The order and the status list come from one back-end but need not match in length (the Android SDK's
    // do not): rows follow the status list, and a row past the order's end shows "?".
    std::vector<std::string> order;
    // A null entry still takes its place in the order as "?", so the entries after it keep their
    // numbers.
    for (const auto& info : AdsManager::GetAdOrder(type))
        order.push_back(info ? info->identifier() : std::string("?"));
    // status, identifiers and elements are parallel and equally long, which lets OnAdStatusChanged
    // use an index found in one of them on another. The copy is capped by the shorter list: with
    // three statuses, an order of five copies three names, and an order of two leaves the third
    // row as "?".
    identifiers.assign(status.size(), "?");
    std::copy_n(order.begin(), std::min(order.size(), status.size()), identifiers.begin());
    elements.assign(status.size(), {});
    const engine::Color colour = type == AdType::Interstitial ? engine::Color(0.9f, 1, 1, 1)
                                 : type == AdType::Rewarded   ? engine::Color(0.9f, 0.9f, 1, 1)
                                                              : engine::Color(1, 1, 0.9f, 1);
    engine::RectTransform* parent = transform.get();
    for (std::size_t i = 0; i < status.size() && parent; ++i) {
        engine::RectTransform* row = nullptr;
        engine::GameObject* go = CanvasConstructor::AddObject("NetworkOne", parent, row, {0, 1, 1, 1},
                                                              {0, -position, 0, 50}, 0.5f, 1);
        const int index = static_cast<int>(i);
        // The callback keeps its own copy of the index and finds the status by position in this
        // view, so it depends on the view's list keeping its order.
        go->AddComponent<HiddenInformation::PointerClickHandler>()->OnClick(
            engine::Delegate<void()>::Owned(go, [this, index] { TogleIgnoreMode(index); }));
        go->AddComponent<engine::Image>()->color(colour);
        engine::Text* text = CanvasConstructor::AddText(row, {0, 0}, {1, 1});
        text->text(GetStatusInfo(status[i].get(), index, identifiers[i]));
        elements[i] = engine::Ref<engine::Text>(text);
        // Each row is 50 high, so a step of 56 leaves a gap of 6.
        position += 56;
    }
    return position;
}

// An index outside the list or an empty status slot is ignored, so a click on a row without a
// status does nothing. The label is not redrawn here.
void Window::MediationView::TogleIgnoreMode(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < status.size() &&
        status[static_cast<std::size_t>(index)])
        status[static_cast<std::size_t>(index)]->ToggleIgnoreMode();
}

std::string Window::GetStatusInfo(IAdStatus* status, int index, const std::string& identifier) {
    // The number part already carries the closing colour tag, so each path below has to put an
    // opening one before it.
    const std::string number = std::to_string(index + 1) + ". " + identifier + "</color>";
    if (!status) return "<color=#646464ff>" + number + ":Pending";
    const AdStatus state = status->status();
    std::string text;
    // These states are grey without asking IsReady; in the other states green means ready and red
    // means not ready.
    if (state == AdStatus::Pending || state == AdStatus::InitFailed || state == AdStatus::NotSupportedType ||
        state == AdStatus::FirstStart)
        text = "<color=#646464ff>";
    else if (status->IsReady())
        text = "<color=#008000ff>";
    else
        text = "<color=#ff0000ff>";
    text += number;
    if (state != AdStatus::Idle) text += ":" + engine::EnumName(state);
    text += "(" + status->GetMediationInfo() + ")";
    std::string error = status->GetError();
    if (!error.empty()) {
        // Line breaks are taken out so that an error of several lines does not break up its row.
        std::erase_if(error, [](char c) { return c == '\n' || c == '\r'; });
        text += "[" + error + "]";
    }
    return text;
}

void Window::ToogleWaterfall(ChangeToggle* toggle, bool on) {
    int index = -1;
    for (std::size_t i = 0; i < mediationToggles.size(); ++i)
        if (toggle && mediationToggles[i].alive() && mediationToggles[i].get() == toggle->toggle.get())
            index = static_cast<int>(i);
    if (index < 0) return;
    // A toggle's position in mediationToggles is used as the AdType value, so the two orders have
    // to agree.
    const auto type = static_cast<AdType>(index);
    // Switching off counts only for the type on show. CreateMediationView turns the previous
    // toggle off after changing currentAdsType, so if that call comes back here it is ignored and
    // the new list stays.
    if (on)
        CreateMediationView(type);
    else if (type == currentAdsType)
        CreateMediationView(AdType::None);
}

void Window::CreateMediationView(AdType type) {
    if (type == currentAdsType) return;
    const AdType previous = currentAdsType;
    currentAdsType = type;
    if (targetMediation) {
        if (auto* go = targetMediation->container.get()) engine::Object::Destroy(go);
        targetMediation.reset();
        // The previous type may have no toggle of its own, so its value is checked against the
        // list's size before it serves as an index.
        const auto slot = static_cast<std::size_t>(previous);
        if (slot < mediationToggles.size())
            if (auto* t = mediationToggles[slot].get()) t->isOn(false);
    }
    // With no list to keep current, the status event and the timer are let go, and the content
    // returns to mediationPosition, its height without rows.
    if (type == AdType::None) {
        if (m_statusHandler) AdsManager::RemoveOnStatusChanged(m_statusHandler);
        StopRefresh();
        UpdateAdsHeaderLabel();
        if (auto* content = mainContentTran.get())
            content->sizeDelta({-rightScrollOffset, mediationPosition});
        return;
    }
    auto statuses = AdsManager::GetAdStatus(type);
    if (statuses.empty()) {
        currentAdsType = AdType::None;
        UpdateAdsHeaderLabel();
        return;
    }
    targetMediation = std::make_unique<MediationView>(type, mainContentTran.get());
    const float height = targetMediation->CreateView(mediationPosition, std::move(statuses));
    if (auto* content = mainContentTran.get()) content->sizeDelta({-rightScrollOffset, height});
    // Moving from one shown type to another keeps the earlier registration, so the handler is
    // added only when coming from None. It is built once and stored, which lets the removal pass
    // the same delegate.
    if (previous == AdType::None) {
        if (!m_statusHandler)
            m_statusHandler = engine::Delegate<void(IAdStatus&)>(this, &HiddenWindow::OnAdStatusChanged);
        AdsManager::AddOnStatusChanged(m_statusHandler);
    }
    UpdateAdsHeaderLabel();
    StartRefresh();
}

// Replaces the rows of the type already on show, which CreateMediationView would refuse as no
// change. The toggles and the event registration stay as they are.
void Window::RebuildList() {
    if (targetMediation) {
        if (auto* go = targetMediation->container.get()) engine::Object::Destroy(go);
        targetMediation.reset();
    }
    auto statuses = AdsManager::GetAdStatus(currentAdsType);
    if (statuses.empty()) {
        currentAdsType = AdType::None;
        UpdateAdsHeaderLabel();
        return;
    }
    targetMediation = std::make_unique<MediationView>(currentAdsType, mainContentTran.get());
    const float height = targetMediation->CreateView(mediationPosition, std::move(statuses));
    if (auto* content = mainContentTran.get()) content->sizeDelta({-rightScrollOffset, height});
    // Restarting the timer puts the next order check a full interval after this rebuild.
    StartRefresh();
}

void Window::StartRefresh() {
    // Stopping first keeps at most one repeating call per window, however often a list is built.
    StopRefresh();
    // The callback holds its own copy of m_alive and tests it before touching the window, so a
    // late call does nothing once the flag is cleared.
    auto alive = m_alive;
    updateAdStatusInvoke = DelayedCallHandler::InvokeRepeating(
        this,
        [alive, this] {
            if (*alive) UpdateAdStatus();
        },
        10.f, false, false);
}

void Window::StopRefresh() {
    if (updateAdStatusInvoke) CoroutineHandler::Stop(updateAdStatusInvoke);
    updateAdStatusInvoke = {};
}

void Window::UpdateAdStatus() {
    if (!ADS::Core::AdsInterop::manager || currentAdsType == AdType::None) return;
    const auto order = AdsManager::GetAdOrder(currentAdsType);
    // An empty order is taken as nothing to compare with, and the present rows stay.
    if (order.empty()) return;
    if (targetMediation && targetMediation->identifiers.size() == order.size()) {
        bool same = true;
        // Names are compared place by place because rows are numbered by position: A, B turning
        // into B, A rebuilds the list although its members are the same.
        for (std::size_t i = 0; i < order.size() && same; ++i)
            same = order[i] && targetMediation->identifiers[i] == order[i]->identifier();
        if (same) return;
    }
    RebuildList();
}

void Window::OnAdStatusChanged(IAdStatus& status) {
    if (!ADS::Core::AdsInterop::manager || currentAdsType == AdType::None ||
        status.GetAdType() != currentAdsType)
        return;
    // The event can arrive after the content object has gone; the handler then takes itself off
    // instead of building rows.
    if (!mainContentTran.alive()) {
        AdsManager::RemoveOnStatusChanged(m_statusHandler);
        return;
    }
    if (targetMediation) {
        const std::string id = status.GetIdentifier();
        auto& ids = targetMediation->identifiers;
        // A known identifier has just its own label rewritten, which keeps the row objects and the
        // timer as they are.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != id) continue;
            if (auto* text = targetMediation->elements[i].get())
                text->text(GetStatusInfo(&status, static_cast<int>(i), id));
            return;
        }
    }
    // No row carries this identifier, so the list on show is out of step with the statuses and is
    // read again.
    RebuildList();
}

} // namespace KWB
