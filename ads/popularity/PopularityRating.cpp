/*
 * Brings the priority list up to date at start-up and tells listeners when it is ready. The static
 * InitDefault downloads the list when a check is due, and the member InitDefault loads the first
 * readable copy. A higher version goes through UpdateLocalData, which spreads the work over
 * frames; otherwise the stored position is used. Both ways end in InitializeDoneCall, which raises
 * initializeEvent, disposes the object and sets s_dataReady. After that OnInitialize serves late
 * callers with an object of their own.
 */
#include "ads/popularity/PopularityRating.h"

#include "ads/popularity/HomeChildrenAdsData.h"
#include "ads/popularity/PopularityRatingAndroid.h"
#include "ads/promo/ServerContent.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/core/ArgumentException.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationManager.h"

#include <algorithm>
#include <filesystem>

namespace KWB::PopularNotify {

engine::Event<std::shared_ptr<PopularityData>, PopularityRating*> PopularityRating::initializeEvent;

namespace {
std::string ResourceText(const char* path) {
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(path);
    return asset ? asset->text : std::string();
}

bool s_dataReady = false;
const bool s_reset = engine::StaticReset::Register([] {
    s_dataReady = false;
    PopularityRating::initializeEvent.Clear();
});

// A named function, because Remove in Unsubscribe must be given the same handler that Subscribe
// added.
void LanguageLoaded(Languages::Language lang) {
    PopularityRatingAndroid::SetLanguage(lang);
}
} // namespace

bool PopularityRating::dataReady() {
    return s_dataReady;
}

void PopularityRating::InitDefault() {
    (void)s_reset;
    AwakeStatic::Done(typeid(PopularityRating));
    auto rating = Builder();
    if (!rating) return;
    Subscribe();
    const int days = engine::PlayerPrefs::GetInt(delayDaysCheckDataPref, 1);
    // The preference holds the delay from the last list, or 1 at first. In the editor, with
    // additional ads not allowed or before the delay is over, start-up goes on at once with the
    // local copy.
    if (engine::Application::isEditor() || !ADS::Core::AdsInterop::AllowAdditionalAd() ||
        !Utils::HasTimePassed(dataNextCheckDatePref, days, true)) {
        rating->InitDefault("");
        return;
    }
    // The lambda shares ownership of the object and so keeps it alive until the download has
    // ended.
    CoroutineHandler::Start(PopularityData::DownloadData(
        dataFileServerURL(), [rating](std::string text) { rating->InitDefault(std::move(text)); }));
}

std::shared_ptr<PopularityRating> PopularityRating::Builder() {
    if (engine::Application::isEditor()) return std::make_shared<PopularityRating>();
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        return std::make_shared<PopularityRatingAndroid>();
    return nullptr;
}

std::string PopularityRating::dataFileServerURL() {
    const std::string base = ADS::ServerContent::BaseUrl(KWBServiceSettings::settings().data_server_url);
    if (base.empty()) return {};
    std::string platform;
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
        platform = "IOS";
        break;
    case engine::RuntimePlatform::Android:
        platform = "Android";
        break;
    default:
        break;
    }
    return base + "/KWBData/" + platform + KWBSettings::settings().ads_target_group + fileOnServer;
}

void PopularityRating::Subscribe() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    // The handler hears only of later language loads, so the current language is passed on at once
    // as well.
    LocalizationManager::OnLanguageLoaded().Add(&LanguageLoaded);
    PopularityRatingAndroid::SetLanguage(LocalizationManager::GetLanguage());
}

void PopularityRating::Unsubscribe() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    LocalizationManager::OnLanguageLoaded().Remove(&LanguageLoaded);
}

void PopularityRating::SetDelayCheckVersionDays(int delayDays) {
    engine::PlayerPrefs::SetInt(delayDaysCheckDataPref, delayDays);
    NextFrameCall::SavePrefs();
}

// Counts from 0 and gives the first match: in {a, b, c}, looking for b gives 1. InitChildrenAds
// adds 1 when it stores the result as a position.
int PopularityRating::FindAliasInList(const std::string& alias, const std::vector<std::string>& list) {
    auto it = std::find(list.begin(), list.end(), alias);
    return it == list.end() ? NOT_EXIST_IN_LIST : static_cast<int>(it - list.begin());
}

void PopularityRating::OnInitialize(Callback callback) {
    if (!callback) throw ArgumentNullException("callback", "PopularityRating OnInitialize");
    if (!s_dataReady) {
        initializeEvent.Add(std::move(callback));
        return;
    }
    std::shared_ptr<PopularityRating> rating = Builder();
    if (!rating) rating = std::make_shared<PopularityRating>();
    std::string empty;
    // Declared after rating and so destroyed before it: Dispose runs on a live object even when
    // the callback throws. The callback gets a plain pointer and must not keep it after it
    // returns.
    struct Release {
        PopularityRating& r;
        ~Release() { r.Dispose(); }
    } release{*rating};
    callback(rating->LoadData(empty), rating.get());
}

void PopularityRating::InitDefault(std::string dataJson) {
    // LoadData may replace dataJson and leaves in it the text that the list was parsed from, so
    // UpdateLocalData writes what matches the list.
    popularityData = LoadData(dataJson);
    if (!popularityData) return;
    SetDelayCheckVersionDays(std::clamp(popularityData->delayUpdateDays, kMinDelayDays, kMaxDelayDays));
    // Stored version 4 and list version 5 start the full update; 5 and 5 only read the last
    // position. In that case InitChildrenAds looks up the game itself if positionInRatingList is
    // below 1.
    if (GetStoredDataVersion() < popularityData->version) {
        CoroutineHandler::Start(UpdateLocalData(popularityData, std::move(dataJson)));
        return;
    }
    positionLocal = GetLastRatingPosition();
    HomeChildrenAdsData::InitChildrenAds(popularityData, *this);
    auto self = shared_from_this();
    NextFrameCall::Add([self] { self->InitializeDoneCall(); });
}

std::shared_ptr<PopularityData> PopularityRating::LoadData(std::string& dataJson) {
    std::string error;
    if (!dataJson.empty()) {
        // A fresh download counts (and is stamped) only once it parses; else the local copy serves.
        if (auto data = PopularityData::Parse(dataJson, error)) {
            Utils::SetCurrentTimeToPref(dataNextCheckDatePref);
            return data;
        }
        engine::Log::Error("PopularityRating: the downloaded list is unreadable (" + error +
                           "); the local copy is used");
        // LoadLocalDataJson turns to the built-in list only when the text is empty, so the
        // unreadable download must not stay in it.
        dataJson.clear();
    }
    if (!LoadLocalDataJson(dataJson)) return nullptr;
    auto data = PopularityData::Parse(dataJson, error);
    if (!data) {
        engine::Log::Error("PopularityRating: the local list is unreadable: " + error);
        // If the failed text was the built-in list already, parsing it again would fail the same
        // way.
        if (dataJson != ResourceText(dataFileResourcePath)) {
            // A broken local copy: the built-in list still serves.
            dataJson = ResourceText(dataFileResourcePath);
            if (!dataJson.empty()) data = PopularityData::Parse(dataJson, error);
        }
    }
    return data;
}

bool PopularityRating::LoadLocalDataJson(std::string& dataJson) {
    const std::string path = GetPopularityDataPath();
    if (!path.empty() && engine::Files::Present(path)) {
        try {
            auto text = engine::Files::ReadText(path, engine::Files::kPlayerDataLimit);
            if (!text) throw std::runtime_error("cannot read " + path);
            dataJson = std::move(*text);
        } catch (const std::exception& e) {
            Utils::LogException(e, "PopularityRating: Read data error:");
            dataJson.clear();
        }
    }
    // The text is empty here when there is no file, when reading failed or when the file itself is
    // empty.
    if (dataJson.empty()) dataJson = ResourceText(dataFileResourcePath);
    if (dataJson.empty()) {
        engine::Log::Error(
            "PopularityRating: PopularityData not found. Initialization Popularity modules are canceled.");
        return false;
    }
    return true;
}

engine::Routine PopularityRating::UpdateLocalData(std::shared_ptr<PopularityData> data,
                                                  std::string dataJson) {
    // A member coroutine keeps only the this pointer; this copy keeps the object alive across the
    // frames.
    auto self = shared_from_this();
    const std::string path = GetPopularityDataPath();
    if (path.empty()) {
        engine::Log::Error(
            "PopularityRating: Can not be saved because native GetPopularityDataPath() is empty.");
    } else {
        try {
            if (!engine::Files::WriteText(path, dataJson)) throw std::runtime_error("cannot write " + path);
        } catch (const std::exception& e) {
            Utils::LogException(e, "PopularityRating: write cache data error:");
        }
        SetStoredDataVersion(data->version);
    }
    co_await engine::NextFrame{};
    InitNativePopularityData(dataJson);
    co_await engine::NextFrame{};
    FindSelfInRatingList();
    // A game outside the rating skips the steps for installed apps and notifications, but
    // InitChildrenAds still runs and the listeners are still told.
    if (positionInRatingList == NOT_EXIST_IN_LIST) {
        positionInRatingList = NOT_POPULAR;
        HomeChildrenAdsData::InitChildrenAds(data, *this);
        NextFrameCall::Add([self] { self->InitializeDoneCall(); });
        co_return;
    }
    co_await engine::NextFrame{};
    FindAllInstalledApps();
    co_await engine::NextFrame{};
    InitLocalRatingPosition();
    co_await engine::NextFrame{};
    CancelSelfNotifications();
    co_await engine::NextFrame{};
    CheckOtherLocalRatingModules();
    co_await engine::NextFrame{};
    const KWBSettingsData& settings = KWBSettings::settings();
    SetNotificationStyle(settings.popul_notify_style, settings.popul_notify_background_res);
    co_await engine::NextFrame{};
    SetBrandName(settings.ads_target_group);
    co_await engine::NextFrame{};
    BuildNotifications();
    AnalyticsManager::Log("Notification", "Rating", positionLocal);
    co_await engine::NextFrame{};
    // Comes last, because it reads the rating position and the installed aliases from this object.
    HomeChildrenAdsData::InitChildrenAds(data, *this);
    NextFrameCall::Add([self] { self->InitializeDoneCall(); });
}

void PopularityRating::InitializeDoneCall() {
    if (!initializeEvent.empty()) {
        // The list is copied and emptied before the raise, so a handler is not raised again later
        // and changes made during the raise do not touch the list in use. Handlers must use the
        // pointer within the call, since Dispose follows.
        auto handlers = initializeEvent;
        initializeEvent.Clear();
        handlers.Raise(popularityData, this);
    }
    Dispose();
    s_dataReady = true;
}

// UpdateLocalData writes this file and LoadLocalDataJson reads it, so both must go through this
// method.
std::string PopularityRating::GetPopularityDataPath() {
    return engine::Application::persistentDataPath() + "/LocalPriorityGames.json";
}

} // namespace KWB::PopularNotify
