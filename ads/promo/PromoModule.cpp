/*
 * Supplies the carousel with an ordered set of promotion items and their icons. At start-up data
 * of an older version is cleared, and a frame later the saved set is loaded and, if due, a new one
 * requested. Both sources end in InitPromoSet, which fills promo_set and queue_load_icons;
 * GetIcons then works through the queue over several frames and raises OnPackageReceived. The
 * static lists are shared by these steps without a lock, and a non-empty queue also means that a
 * loader is running.
 */
#include "ads/promo/PromoModule.h"

#include "ads/promo/ServerContent.h"
#include "ads/promo/ServiceUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Texture2DUtils.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationManager.h"

#include <filesystem>

namespace PromoPlugin {

using KWB::Utils;
using KWB::ADS::ServerContent;

engine::Event<> PromoModule::OnPackageReceived;
bool PromoModule::debug = false;
PromoModule::Items PromoModule::queue_load_icons;
PromoModule::Items PromoModule::promo_set;

namespace {
namespace fs = std::filesystem;
const bool s_reset = engine::StaticReset::Register([] {
    PromoModule::OnPackageReceived.Clear();
    PromoModule::debug = false;
    PromoModule::queue_load_icons.clear();
    PromoModule::promo_set.clear();
});

std::string Tag(const std::string& text) {
    return std::string(PromoModule::log_tag) + text;
}

// Text of blanks only gives an empty string. Otherwise both searches succeed: for " {a}\n" the
// first hit is 1 and the last 3, so three characters are kept.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
} // namespace

void PromoModule::StaticAwake() {
    (void)s_reset;
    KWB::AwakeStatic::Done(typeid(PromoModule));
    try {
        // The folder has to exist before SavePromoData can write into it. A failure is logged and
        // start-up goes on.
        fs::create_directories(GetExternalPath());
    } catch (const std::exception& e) {
        Utils::LogException(e, log_tag);
    }
    // This comes before the load is queued, so an outdated file is gone before LoadLocalResources
    // looks for it.
    CheckVersion();
    KWB::NextFrameCall::Add(&LoadAtInitialization);
}

void PromoModule::CheckVersion() {
    // A missing preference reads as -1, so a first run also goes through the clearing. With
    // promo_version 17, a stored 17 or more returns here and 16 does not.
    if (engine::PlayerPrefs::GetInt(promo_version_pref, -1) > promo_version - 1) return;
    ClearLocalData();
    engine::PlayerPrefs::SetString(last_promo_upd, "");
    engine::PlayerPrefs::SetInt(promo_version_pref, promo_version);
    KWB::NextFrameCall::SavePrefs();
}

void PromoModule::ClearLocalData() {
    try {
        const fs::path file = fs::path(GetExternalPath()) / promo_data_file;
        if (fs::exists(file)) fs::remove(file);
    } catch (const std::exception& e) {
        Utils::LogException(e, "PromoModule Remove File");
    }
}

void PromoModule::LoadAtInitialization() {
    // The saved set is used even when a new one is about to be requested, so icons can show
    // without waiting for the server.
    LoadLocalResources();
    if (Utils::HasTimePassed(last_promo_upd, promo_set_update_interval, true))
        KWB::CoroutineHandler::Start(ReceivePromoSet());
}

void PromoModule::LoadLocalResources() {
    const fs::path file = fs::path(GetExternalPath()) / promo_data_file;
    // Having no file is normal on a first run, so it is not logged as an error.
    if (!engine::Files::Present(file)) return;
    std::string text;
    try {
        auto read = engine::Files::ReadText(file, engine::Files::kPlayerDataLimit);
        if (!read) throw std::runtime_error("cannot read " + file.string());
        text = std::move(*read);
    } catch (const std::exception& e) {
        Utils::LogException(e, "PromoModule ► Read data error:");
        return;
    }
    if (auto data = ParsePromoData(text); data && data->promo_set) InitPromoSet(*data->promo_set);
}

std::string PromoModule::RequestUrl(const std::string& bundle, const std::string& platform,
                                    const std::string& locale) {
    const KWB::KWBServiceSettingsData& service = KWB::KWBServiceSettings::settings();
    const std::string base = ServerContent::BaseUrl(service.promo_server_url);
    if (base.empty() || service.promo_set_signing.empty()) return {};
    // The digest covers the raw values in exactly this order with the signing text last, while the
    // query carries them escaped. Changing the order or hashing the escaped forms would send a
    // different hash.
    const std::string hash = Utils::Md5Sum(bundle + platform + locale + service.promo_set_signing);
    return base + request_path + "?bundle=" + engine::net::WebRequest::EscapeURL(bundle) +
           "&platform=" + engine::net::WebRequest::EscapeURL(platform) +
           "&locale=" + engine::net::WebRequest::EscapeURL(locale) + "&hash=" + hash;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first co_await.
engine::Routine PromoModule::ReceivePromoSet(std::optional<std::string> b, std::optional<std::string> p) {
    const std::string bundle = b && !b->empty() ? *b : KWB::ConstSettings::GetApplicationAlias();
    const std::string platform = p ? *p : ServiceUtils::GetPlatform();
    const std::string locale(engine::EnumName(KWB::LocalizationManager::GetLanguage()));
    const std::string url = RequestUrl(bundle, platform, locale);
    if (url.empty()) {
        engine::Log::Debug(Tag("no promotion server is set; the set is not asked"));
        co_return;
    }
    if (debug) engine::Log::Debug(Tag("ReceivePromoSet " + ServerContent::WithoutQuery(url)));
    for (int attempt = 1; attempt <= max_retry_efforts; ++attempt) {
        auto request = ServerContent::Get(url, "PromoModule");
        // A refused address would be refused again, so there is no retry.
        if (!request) co_return;
        while (!request->isDone())
            co_await engine::NextFrame{};
        std::string error;
        if (ServerContent::Succeeded(*request, error)) {
            const std::string response = request->text();
            if (debug) engine::Log::Debug(Tag("Received PromoSet:\n") + response);
            // Only a set that parses is kept and stamped; a garbage answer changes nothing.
            auto data = ParsePromoData(response);
            // An unusable answer ends the routine without another attempt; the retries cover only
            // failed requests. The time stamp stays as it was.
            if (!data || !data->promo_set) co_return;
            SavePromoData(Trimmed(response));
            // The result of saving is ignored on purpose of flow: a set that could not be written
            // is still shown in this session.
            InitPromoSet(*data->promo_set);
            co_return;
        }
        if (debug) engine::Log::Warning(Tag("Receive PromoSet from KWB server failed: ") + error);
        // The finished request is released before the long wait instead of being held through it.
        request.reset();
        co_await engine::WaitForSeconds(retry_delay);
    }
}

std::shared_ptr<PromoData> PromoModule::ParsePromoData(const std::string& raw_set) {
    const std::string text = Trimmed(raw_set);
    if (text.empty()) return nullptr;
    std::string error;
    auto data = PromoData::Parse(text, error);
    if (!data) engine::Log::Error("PromoModule ► ParsePromoSet failed: " + error);
    return data;
}

void PromoModule::InitPromoSet(const Items& set) {
    // When the filter leaves nothing, the previous promo_set stays in place and no event is
    // raised.
    Items list = ServiceUtils::FilterPromoSets(set);
    if (list.empty()) return;
    std::vector<float> weights;
    float total = 0;
    for (const auto& item : list) {
        const float w = item && item->app_weight > 0 ? item->app_weight : 0.f;
        weights.push_back(w);
        total += w;
    }
    // Draws without putting back: a chosen weight is taken off the total and set to 0. With
    // weights {2, 0, 1} and total 3, drawing index 2 leaves total 2, then index 0 leaves 0, and
    // the third draw returns -1. Items of weight 0 therefore do not enter the order.
    Items order;
    for (std::size_t n = 0; n < list.size(); ++n) {
        const int index = SelectRandomWeight(weights, total);
        if (index < 0) break;
        order.push_back(list[static_cast<std::size_t>(index)]);
        total -= weights[static_cast<std::size_t>(index)];
        weights[static_cast<std::size_t>(index)] = 0;
    }
    promo_set = order;
    // A loader is still running here and compares its index with the current queue size, so
    // appended items are picked up by it. Starting a second one would have both work on, and
    // clear, the same queue.
    if (!queue_load_icons.empty()) {
        queue_load_icons.insert(queue_load_icons.end(), order.begin(), order.end());
        return;
    }
    queue_load_icons = order;
    KWB::CoroutineHandler::Start(GetIcons());
}

// Walks the running sum of weight shares until it passes the random value. For weights {1, 3} and
// total 4 the shares end at 0.25 and 1, so 0.2 picks index 0 and 0.25 picks index 1. The total
// must match the weights passed in.
int PromoModule::SelectRandomWeight(const std::vector<float>& weights, float totalWeight) {
    if (!(totalWeight > 0) || weights.empty()) return -1;
    const float r = engine::Random::value();
    float sum = 0;
    int last = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0)) continue;
        last = static_cast<int>(i);
        sum += weights[i] / totalWeight;
        if (r < sum) return last;
    }
    // Rounding can leave the sum at or below the random value; the last positive weight is then
    // taken. It is still -1 if no weight was positive.
    return last;
}

engine::Routine PromoModule::GetIcons() {
    std::size_t i = 0;
    int ready = 0;
    while (i < queue_load_icons.size() && ready < max_buttons_to_show) {
        // The pointer is copied, not referenced, because InitPromoSet may grow the vector during a
        // co_await and move its elements.
        std::shared_ptr<PromoItem> item = queue_load_icons[i++];
        if (!item) continue;
        if (item->TryLoadIconFromCache()) {
            ++ready;
            // Yielding after each cached icon spreads the loading over frames instead of stalling
            // one.
            co_await engine::NextFrame{};
            continue;
        }
        const std::string url = ServerContent::NormalizeUrl(item->icon_url.value_or(""));
        if (url.empty()) continue;
        auto request = ServerContent::Get(url, "PromoModule");
        if (!request) continue;
        while (!request->isDone())
            co_await engine::NextFrame{};
        std::string error;
        if (!ServerContent::Succeeded(*request, error)) {
            engine::Log::Debug(Tag("Icon load failed: ") + error);
            continue;
        }
        // A picture that cannot be decoded costs only its own item; it is not counted as ready, so
        // a later entry can take the place.
        try {
            auto texture = ServerContent::DecodePicture(request->bytes(), error);
            if (!texture) throw std::runtime_error(error);
            item->icon_sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f});
            KWB::Texture2DUtils::CacheLikeIconFor(item->app_alias.value_or(""), *texture);
            ++ready;
        } catch (const std::exception& e) {
            Utils::LogException(e, "PromoModule ► load icon");
        }
    }
    // The queue is emptied before the event, so a handler that brings in a new set starts a fresh
    // loader instead of appending to one that has finished.
    queue_load_icons.clear();
    if (!OnPackageReceived.empty()) OnPackageReceived.Raise();
}

bool PromoModule::SavePromoData(const std::string& data) {
    if (data.empty()) return false;
    try {
        const fs::path file = fs::path(GetExternalPath()) / promo_data_file;
        if (!engine::Files::WriteText(file, data)) throw std::runtime_error("cannot write " + file.string());
        // The stamp follows a successful write only, so a failed write does not postpone the next
        // request.
        Utils::SetCurrentTimeToPref(last_promo_upd);
        return true;
    } catch (const std::exception& e) {
        Utils::LogException(e, "PromoModule ► write data error:");
        return false;
    }
}

PromoModule::Items PromoModule::GetPromoItems() {
    Items out;
    for (const auto& item : promo_set) {
        if (out.size() >= static_cast<std::size_t>(max_buttons_to_show)) break;
        // This may load the icon from the cache as a side effect. Entries without an icon are
        // skipped and do not use up one of the places.
        if (item && item->TryLoadIconFromCache()) out.push_back(item);
    }
    return out;
}

std::string PromoModule::GetExternalPath() {
    return engine::Application::persistentDataPath() + "/KWBPromo/";
}

} // namespace PromoPlugin
