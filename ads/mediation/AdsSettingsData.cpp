/*
 * Builds the ads configuration by reading an asset or an order, replacing out-of-range values and
 * merging the two. GetForPlatform makes the local side: a clamped copy of the asset, a demo set or
 * an empty set. An order goes through fixed steps: SetEmptyForOverwrite writes the markers, the
 * JSON Overwrite reads and clamps, and the second Overwrite fills what is still marked from the
 * local side. Banner, Interstitial and Rewarded hold positions in providers, so these four must
 * change together. BuildRemoteUrl stands apart and makes the request address.
 */
#include "ads/mediation/AdsSettingsData.h"

#include "ads/mediation/AdNetwork.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/KeyNotFoundException.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsAsset.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguageNames.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/Utils.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace KWB::ADS::Core {

namespace {
const char* RuntimePlatformName(engine::RuntimePlatform p) {
    switch (p) {
    case engine::RuntimePlatform::Android:
        return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    default:
        return "LinuxPlayer";
    }
}

bool IsFlag(std::uint8_t v) {
    return v == 0 || v == 1;
}

// An order may only tighten a child or family flag.
std::uint8_t StricterFlag(std::uint8_t order, std::uint8_t local) {
    // Order 0 with local 1 gives 1, and order 1 with local 0 also gives 1; the marker 5 leaves the
    // choice to the local value.
    if (order == AdsSettingsData::kNotSetFlag) return local;
    return (order == 1 || local == 1) ? 1 : 0;
}
} // namespace

// The text ends the asset path in GetForPlatform, so a changed spelling would no longer find the
// asset.
std::string AdsSettingsData::GetPlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer:
        return "IOS";
    case engine::RuntimePlatform::Android:
        return "Android";
    default:
        return "";
    }
}

std::shared_ptr<AdsSettingsData> AdsSettingsData::GetForPlatform(engine::RuntimePlatform platform) {
    const std::string path = std::string(AdsSettings::resources_main_path) + GetPlatformName(platform);
    if (auto asset = engine::Resources::TryLoad<AdsSettingsData>(path)) {
        auto data = std::make_shared<AdsSettingsData>(*asset); // the resource cache stays untouched
        // An asset must not keep markers: in the merge it is the side that replaces them.
        data->ClampValues(false);
        // The demo set replaces an empty asset only in the editor and only for the platform it
        // currently reports; otherwise the asset is returned without entries.
        if (engine::Application::isEditor() && platform == engine::Application::platform() &&
            !data->HasEntries()) {
            AdsManager::LogError(
                "Something went wrong! Ads Settings do not have provider layers. Set DEMO layer.");
            data->SetDemoSettings(platform);
        }
        return data;
    }
    auto data = std::make_shared<AdsSettingsData>();
    const bool mobile =
        platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
    if (!engine::Application::isEditor() && !mobile) {
        data->providers.emplace();
        return data;
    }
    data->SetDemoSettings(platform);
    return data;
}

void AdsSettingsData::SetDemoSettings(engine::RuntimePlatform platform) {
    providers = std::vector<Mediation::MediationInfo>{Mediation::MediationInfo(
        AdNetwork::Admob, Mediation::MediationInfo::demo_id, Mediation::MediationInfo::demo_id)};
    Banner = Interstitial = Rewarded = {0};
    admob_app_id = AdsSettings::FindDemoAppIDForNetwork(AdNetwork::Admob, platform);
}

// Without the markers, a delay missing from the order would read as the default 30 and hide the
// local one. debugMode needs no marker, since the merge takes the local value in every case.
void AdsSettingsData::SetEmptyForOverwrite() {
    ask_consent = children_tagged = for_families = kNotSetFlag;
    interstitial_delay = -1;
    banner_refresh = -1;
    loadingMode = kNotSetMode;
}

void AdsSettingsData::ClampValues(bool asOrder) {
    auto bad = [](const char* field) {
        AdsManager::LogWarning(std::string("Ads settings field ") + field + " out of range; not used");
    };
    const int mode = static_cast<int>(loadingMode);
    if ((mode < 0 || mode > 4) && !(asOrder && loadingMode == kNotSetMode)) {
        bad("loadingMode");
        loadingMode = asOrder ? kNotSetMode : LoadingManagerMode::Optimal;
    }
    const int rating = static_cast<int>(ratingFilter);
    if (rating < 0 || rating > 4) {
        bad("ratingFilter");
        ratingFilter = ContentRating::None;
    }
    if (banner_size != AdSizeName::Standard && banner_size != AdSizeName::Adaptive) {
        bad("banner_size");
        banner_size = AdSizeName::Standard;
    }
    // Accepts 0 and 1, also 2 where three states are allowed, and 5 in an order. A 7 in
    // children_tagged thus becomes 5 in an order, to be replaced by the local flag, but 1 in an
    // asset.
    auto flag = [&](std::uint8_t& v, const char* field, std::uint8_t def, bool threeStates) {
        if (IsFlag(v) || (threeStates && v == 2) || (asOrder && v == kNotSetFlag)) return;
        bad(field);
        v = asOrder ? kNotSetFlag : def;
    };
    flag(children_tagged, "children_tagged", 1, false);
    flag(for_families, "for_families", 0, false);
    flag(ask_consent, "ask_consent", 0, true);
    if (providers)
        for (Mediation::MediationInfo& info : *providers) {
            const int m = static_cast<int>(info.load_mode);
            if (m < 0 || m > 3) {
                bad("load_mode");
                info.load_mode = Mediation::LoadingNetMode::Unknown;
            }
        }
}

// After a failure the object may be half changed: the list may be gone, and values read before the
// exception may remain without clamping. The order loaders therefore use a new object for each try
// and drop it on false.
bool AdsSettingsData::Overwrite(std::string_view jsonData) {
    if (jsonData.empty()) return false;
    try {
        nlohmann::json j = nlohmann::json::parse(jsonData, nullptr, false);
        // The reader's own message quotes the text; the log names only the place.
        if (j.is_discarded()) throw std::invalid_argument("malformed JSON in the order");
        if (!j.is_object()) throw std::invalid_argument("the order is not a JSON object");
        // The old list goes as soon as the text mentions the name, so a list found afterwards
        // comes from this order and not from an earlier read.
        if (providers && jsonData.find("providers", 1) != std::string_view::npos) providers.reset();
        engine::ReadRecordJson(j, *this, "advertising order");
        // A null or an object is no list, and dropping it makes the answer false. An empty array
        // is not dropped here, so a true answer does not promise that HasEntries is true.
        if (j.contains("providers") && !j["providers"].is_array()) providers.reset();
    } catch (const std::exception& e) {
        Utils::LogException(e, AdsSettings::log_tag());
        return false;
    }
    ClampValues(true);
    return providers.has_value();
}

// This object is the order and data the local side, which stays unchanged. An order with entries
// keeps its list; one without takes the local list only if overwriteOrderIfEmpty is set. The
// single values are merged in either case.
void AdsSettingsData::Overwrite(const AdsSettingsData& data, bool overwriteOrderIfEmpty) {
    if (HasEntries()) {
        if (data.HasEntries()) {
            for (Mediation::MediationInfo& entry : *providers) {
                if (!entry.settings.empty()) continue;
                for (const Mediation::MediationInfo& local : *data.providers)
                    if (local == entry) entry.settings = local.settings; // the last equal one wins
            }
            // An empty local list switches the type off, and an order cannot turn it on again.
            // AddTargetAdToEnd reads these lists afterwards, so a type that is off no longer
            // counts when it decides whether to append.
            if (data.Banner.empty()) Banner.clear();
            if (data.Interstitial.empty()) Interstitial.clear();
            if (data.Rewarded.empty()) Rewarded.clear();
            const Mediation::MediationInfo endless = Mediation::MediationInfo::CreateKWBTargetLow();
            bool hasEndless = false;
            for (const Mediation::MediationInfo& entry : *providers)
                hasEndless = hasEndless || entry == endless;
            if (!hasEndless) AddTargetAdToEnd();
        } else {
            AddTargetAdToEnd();
        }
    } else if (overwriteOrderIfEmpty) {
        // The list and its index lists are taken as one set, since positions mean nothing against
        // another list.
        providers = data.providers.value_or(std::vector<Mediation::MediationInfo>{});
        Banner = data.Banner;
        Interstitial = data.Interstitial;
        Rewarded = data.Rewarded;
        AddTargetAdToEnd();
    }
    OverwriteAdditional(data);
}

void AdsSettingsData::OverwriteAdditional(const AdsSettingsData& data) {
    if (admob_app_id.empty()) admob_app_id = data.admob_app_id;
    if (applovin_app_id.empty()) applovin_app_id = data.applovin_app_id;
    if (ironsource_app_id.empty()) ironsource_app_id = data.ironsource_app_id;
    children_tagged = StricterFlag(children_tagged, data.children_tagged);
    for_families = StricterFlag(for_families, data.for_families);
    // Consent is never given by an order: its "consent given" counts as not set.
    if (ask_consent == kNotSetFlag || ask_consent == 1) ask_consent = data.ask_consent;
    debugMode = data.debugMode;
    // Any negative number counts as not set, while a 0 sent by the order is a real value and
    // stays.
    if (interstitial_delay < 0) interstitial_delay = data.interstitial_delay;
    if (banner_refresh < 0) banner_refresh = data.banner_refresh;
    if (loadingMode == kNotSetMode) loadingMode = data.loadingMode;
}

// Appending at the end keeps the existing positions valid. With three entries, a KWBTarget one at
// position 1 and Banner {0, 1}, the new entry gets position 3 and Banner becomes {0, 1, 3}; a list
// that names no KWBTarget entry is left as it is.
void AdsSettingsData::AddTargetAdToEnd() {
    if (!providers) return;
    bool inBanner = false, inInterstitial = false, inRewarded = false;
    auto holds = [](const std::vector<int>& list, int index) {
        for (int i : list)
            if (i == index) return true;
        return false;
    };
    for (std::size_t i = 0; i < providers->size(); ++i) {
        const Mediation::MediationInfo& entry = (*providers)[i];
        if (entry.net != AdNetwork::KWBTarget) continue;
        // An entry with this label ends the work at once, so nothing is appended, whatever the
        // lists hold.
        if (entry.label_ == "Endless") return;
        const int index = static_cast<int>(i);
        inBanner = inBanner || holds(Banner, index);
        inInterstitial = inInterstitial || holds(Interstitial, index);
        inRewarded = inRewarded || holds(Rewarded, index);
    }
    if (!inBanner && !inInterstitial && !inRewarded) return;
    providers->push_back(Mediation::MediationInfo::CreateKWBTargetLow());
    const int last = static_cast<int>(providers->size()) - 1;
    if (inBanner) Banner.push_back(last);
    if (inInterstitial) Interstitial.push_back(last);
    if (inRewarded) Rewarded.push_back(last);
}

std::string AdsSettingsData::BuildRemoteUrl(std::string_view location, engine::RuntimePlatform platform) {
    std::string code;
    switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer:
        code = "1";
        break;
    case engine::RuntimePlatform::Android:
        code = "0";
        break;
    default:
        engine::Log::Error(std::string("Not supported platform for KWB mediation ") +
                           RuntimePlatformName(platform));
        // An unsupported platform is logged but does not stop the call, which goes on with this
        // code.
        code = "9";
    }
    const std::string alias = ConstSettings::GetApplicationAlias(platform);
    if (alias.empty()) throw KeyNotFoundException("Alias");
    const KWBServiceSettingsData& service = KWBServiceSettings::settings();
    if (!KWBServiceSettings::IsUsableBaseUrl(service.promo_server_url))
        throw KeyNotFoundException("promo_server_url");
    if (service.ads_order_signing.empty()) throw KeyNotFoundException("ads_order_signing");
    const std::string language = engine::Application::isEditor()
                                     ? "English"
                                     : std::string(engine::EnumName(engine::Application::systemLanguage()));
    // The signing text enters the address only through this hash. The alias is hashed before
    // escaping, so hashing the escaped form would give another value wherever escaping alters it.
    const std::string hash = Utils::Md5Sum(alias + code + service.ads_order_signing);
    std::string base = service.promo_server_url;
    // The path added next begins with a slash, so trailing ones are cut. The empty test guards
    // back(), which is undefined on an empty string.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    std::string url = base + "/Scr/cas.php?platform=" + code +
                      "&bundle=" + engine::net::WebRequest::EscapeURL(alias) + "&hash=" + hash +
                      "&lang=" + language;
    if (!location.empty()) url += "&country=" + engine::net::WebRequest::EscapeURL(location);
    return url;
}

} // namespace KWB::ADS::Core
