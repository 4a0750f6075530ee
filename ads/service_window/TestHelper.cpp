/*
 * Draws a test overlay and gathers the figures it shows. LateUpdate moves the main button each
 * frame and refreshes the figures about once a second, while OnGUI draws from the stored text and
 * rectangles, showing either the error log or the normal view. Between frames, the log listener
 * and the ad callbacks, held from OnEnable to OnDisable, feed the error list and the shown count.
 * OnEnable has to come before drawing, because the font size and the other controls are derived
 * from the button rectangle it sets.
 */
#include "ads/service_window/TestHelper.h"

#include "ads/mediation/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStreamContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace KWB {

using ADS::AdType;
using Helper = HiddenInformation::TestHelper;

namespace {
// The pointer in overlay pixels, y from the top.
engine::Vector2 Pointer() {
    const engine::Vector3 p = engine::Input::mousePosition();
    // The mouse position counts y from the bottom: on a screen 1080 high, a y of 1000 becomes 80.
    return {p.x, static_cast<float>(engine::Screen::height()) - p.y};
}

bool Inside(const engine::Rect& r, engine::Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
} // namespace

void Helper::OnEnable() {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // Width follows the longer side and height the shorter, so the button keeps its size when the
    // screen is turned: 1920 by 1080 gives 124.8 by 64.8 either way.
    mainBtnRect = {0.01f * w, 0.5f * h, 0.065f * std::max(w, h), 0.06f * std::min(w, h)};
    systemInfoRect = {5, 0, 0.5f * w, 0.5f * h};
    // The listener tests the life token before it uses this object, so a message that comes after
    // the object's end is dropped.
    m_logListener = engine::LogMessageEvent::Add(
        [token = lifeToken(), this](const std::string& text, const std::string& stack, engine::LogType type) {
            if (token->alive) HandleLog(text, stack, type);
        });
    // Both kinds of ad raise the same counter, interShownCount.
    AdsManager::AddOnInterstitialShown(AdsManager::Action(this, &TestHelper::CountShown));
    AdsManager::AddOnRewardedShown(AdsManager::Action(this, &TestHelper::CountShown));
}

void Helper::OnDisable() {
    engine::LogMessageEvent::Remove(m_logListener);
    m_logListener = 0;
    // The removal builds new Action values, so it relies on two actions with the same object and
    // method being equal.
    AdsManager::RemoveOnInterstitialShown(AdsManager::Action(this, &TestHelper::CountShown));
    AdsManager::RemoveOnRewardedShown(AdsManager::Action(this, &TestHelper::CountShown));
}

void Helper::HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    if (type == engine::LogType::Warning || type == engine::LogType::Log) return;
    ++errorsCount;
    errorsList += "-- " + condition + "\n";
    std::istringstream lines(stackTrace);
    std::string part;
    int kept = 0;
    // Blank lines are skipped without using up one of the three places. A one-line message with
    // three stack lines adds five line breaks in all, which OpenErrors later turns into 80 units
    // of height.
    while (kept < 3 && std::getline(lines, part)) {
        if (part.empty()) continue;
        errorsList += " > " + part + "\n";
        ++kept;
    }
    errorsList += "\n";
}

void Helper::LateUpdate() {
    const engine::Vector2 pointer = Pointer();
    if (engine::Input::GetMouseButtonDown(0) && Inside(mainBtnRect, pointer)) {
        // Keeps the distance from the pointer to the button's centre, so the button does not jump
        // when grabbed. With the centre at 100 and the grab at 90 the offset is 10, and a pointer
        // at 150 puts the centre at 160.
        startTouch =
            engine::Vector2{mainBtnRect.x + mainBtnRect.width / 2, mainBtnRect.y + mainBtnRect.height / 2} -
            pointer;
        drag = true;
    }
    if (drag && engine::Input::GetMouseButton(0)) {
        const engine::Vector2 centre = pointer + startTouch;
        mainBtnRect.x = centre.x - mainBtnRect.width / 2;
        mainBtnRect.y = centre.y - mainBtnRect.height / 2;
    }
    if (engine::Input::GetMouseButtonUp(0)) drag = false;

    const float now = engine::Time::unscaledTime();
    // Unscaled time keeps this tick running even when the slider sets the time scale to 0. The
    // banner counter goes up once per tick, which is why it can be shown as seconds.
    if (now <= nextUpdateTime) return;
    nextUpdateTime = now + 1;
    const float dt = engine::Time::unscaledDeltaTime();
    // The rate comes from this one frame and is not an average: 0.03 seconds gives 33, and a zero
    // delta gives 0.
    lastFPS = dt > 0 ? static_cast<int>(1.f / dt) : 0;
    if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
    // The text is built only while the overlay is open, so after reopening the old text stays
    // until the next tick.
    if (open) totalSystemInfo = BuildSystemInfo();
}

std::string Helper::BuildSystemInfo() const {
    std::string text = "Scene: <b>" + engine::SceneManager::GetActiveScene().name() +
                       "</b> : " + std::to_string(static_cast<int>(engine::Time::timeSinceLevelLoad())) +
                       " sec";
    // The fraction is cut off, so with 0.8 seconds left the line already shows Ready or Loading.
    const int delay = static_cast<int>(AdsManager::GetInterDelayLeft());
    text += "\nInter: " +
            (delay != 0 ? std::to_string(delay) + " sec delay"
                        : std::string(AdsManager::IsAdReady(AdType::Interstitial) ? "Ready" : "Loading"));
    text += " (Count " + std::to_string(interShownCount) + ") " +
            AdsManager::GetInfoLastActiveAd(AdType::Interstitial);
    text += AdsManager::GetBannerVisible()
                ? "\nBanner: " + std::to_string(bannerVisibleTime) + " sec visible"
                : "\nBanner: HIDDEN (Total " + std::to_string(bannerVisibleTime) + " sec)";
    const int seconds = static_cast<int>(engine::Time::unscaledTime());
    char clock[32];
    // Minutes do not roll over into hours: 3725 seconds reads 62:05.
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    text += std::string("\nTime: ") + clock;
    if (lastFPS < 15)
        text += "<color=red>";
    else if (lastFPS < 50)
        text += "<color=orange>";
    text += " FPS: " + std::to_string(lastFPS);
    // This limit has to equal the higher one above, so that both red and orange are closed and a
    // rate of 50 or more gets no stray tag.
    if (lastFPS < 50) text += "</color>";
    return text;
}

void Helper::OnSliderChanged(float value) {
    // Clamping and rounding down give half steps: 3.7 becomes 3 and then a scale of 1.5.
    engine::Time::timeScale(std::floor(std::clamp(value, 0.f, 6.f)) * 0.5f);
    // The audio groups are told once, at the first change; later moves set just the time scale.
    if (firstChange) return;
    firstChange = true;
    for (StreamGroup g : {StreamGroup::FX, StreamGroup::VOICE, StreamGroup::MUSIC})
        if (auto* group = AudioController::GetGroup(g)) group->HandleTimeScale(true);
}

void Helper::OpenErrors() {
    // The view shows a copy, so errors logged while it is open do not outgrow the height worked
    // out here.
    errorContent = errorsList;
    const auto n = static_cast<float>(std::count(errorsList.begin(), errorsList.end(), '\n'));
    engine::Log::Info("Font size = " + std::to_string(labelStyle ? labelStyle->fontSize : 0));
    errorContentRect = {0, 0, 0.95f * static_cast<float>(engine::Screen::width()), 16 * n};
    // Starts the view at the bottom, where the newest entries are.
    scrollPosition.y = errorContentRect.height;
    if (engine::EventSystem* current = engine::EventSystem::current()) {
        // The disabled event system is remembered so that closing the log can enable the same one
        // again.
        eventSystem = engine::Ref<engine::EventSystem>(current);
        current->enabled(false);
    }
    openErrorsLog = true;
}

void Helper::OnGUI() {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // The styles are copied from the skin on the first GUI call. Both are set together, so this
    // one test also covers the uses of labelStyle below. A button 64.8 high gives a font size of
    // 32.
    if (!btnStyle) {
        const int size = static_cast<int>(0.5f * mainBtnRect.height);
        btnStyle = engine::GUI::skin().button;
        btnStyle->fontSize = size;
        labelStyle = engine::GUI::skin().label;
        labelStyle->fontSize = size;
    }
    if (openErrorsLog) {
        scrollPosition = engine::GUI::BeginScrollView({5, 0, w - 15, h}, scrollPosition, errorContentRect);
        const engine::Rect button{errorContentRect.x, errorContentRect.y, errorContentRect.width - 20,
                                  errorContentRect.height};
        // The button has no text and spans nearly the whole content, so a click almost anywhere on
        // the log closes it.
        const bool close = engine::GUI::Button(button, "", *btnStyle);
        engine::GUI::Label(errorContentRect, errorContent.value_or(""), *labelStyle);
        engine::GUI::EndScrollView();
        // Closing waits until the scroll view has ended, as its begin and end calls must pair up.
        if (close) {
            errorContent.reset();
            if (auto* es = eventSystem.get()) es->enabled(true);
            eventSystem = {};
            openErrorsLog = false;
        }
        return;
    }
    if (engine::GUI::Toggle(mainBtnRect, open, open ? "Hide" : std::to_string(lastFPS), *btnStyle) != open)
        open = !open;
    if (open) {
        engine::GUI::Label(systemInfoRect, totalSystemInfo, *labelStyle);
        const engine::Rect slider{mainBtnRect.x + 1.1f * mainBtnRect.width, mainBtnRect.y,
                                  3 * mainBtnRect.width, mainBtnRect.height};
        // The slider runs on twice the time scale, so a scale of 1.5 stands at 3. An untouched
        // slider gives the same value back, and OnSliderChanged is not called.
        const float before = 2 * engine::Time::timeScale();
        const float value = engine::GUI::HorizontalSlider(slider, before, 0, 6);
        if (value != before) OnSliderChanged(value);
        std::ostringstream scale;
        scale << engine::Time::timeScale();
        engine::GUI::Label({slider.x, slider.y - mainBtnRect.height, slider.width, mainBtnRect.height},
                           "<b>Scale x" + scale.str() + "</b>", *labelStyle);
    }
    // This sits outside the open block, so the error button also appears while the overlay is
    // collapsed.
    if (errorsCount > 0) {
        const engine::Rect errors{mainBtnRect.x, mainBtnRect.y + mainBtnRect.height + 3,
                                  2 * mainBtnRect.width, mainBtnRect.height};
        if (engine::GUI::Button(errors, "ERRORS: " + std::to_string(errorsCount), *btnStyle)) OpenErrors();
    }
}

} // namespace KWB
