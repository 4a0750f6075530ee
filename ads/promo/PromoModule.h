#pragma once
// The promotion set of the maker's other games for the carousel: asked of the promotion server at most once
// every 3 days (up to 5 tries 30 s apart), kept in "KWBPromo/promo_data.json" once it parses, filtered of
// installed games, put in a weighted random order, and its icons fetched into the shared icon cache.
#include "ads/promo/PromoData.h"
#include "ads/promo/PromoItem.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PromoPlugin {

class PromoModule {
public:
    using Items = std::vector<std::shared_ptr<PromoItem>>;

    static constexpr int promo_version = 17;
    static constexpr const char* promo_version_pref = "PromoVersion";
    static constexpr const char* last_promo_upd = "LastPromoUpd";
    static constexpr const char* promo_data_file = "promo_data.json";
    static constexpr const char* log_tag = "PromoModule ► ";
    static constexpr const char* request_path = "/Scr/getpromosetjson.php";
    static constexpr int promo_set_update_interval = 3;
    static constexpr int max_retry_efforts = 5;
    static constexpr float retry_delay = 30;
    static constexpr int max_buttons_to_show = 10;

    /// A set has been ordered and its icons loaded (handlers are not guarded).
    static engine::Event<> OnPackageReceived;
    /// Verbose log lines (at the debug level).
    static bool debug;
    static Items queue_load_icons;
    static Items promo_set;

    /// The start-up hook.
    static void StaticAwake();
    static void CheckVersion();
    static void ClearLocalData();
    static void LoadAtInitialization();
    static void LoadLocalResources();
    /// Fetches the set; `b` overrides the bundle, `p` the platform code.
    static engine::Routine ReceivePromoSet(std::optional<std::string> b = std::nullopt,
                                           std::optional<std::string> p = std::nullopt);
    static std::shared_ptr<PromoData> ParsePromoData(const std::string& raw_set);
    static void InitPromoSet(const Items& set);
    /// An index drawn by weight, or -1 when no weight is above 0.
    static int SelectRandomWeight(const std::vector<float>& weights, float totalWeight);
    static engine::Routine GetIcons();
    /// Writes the set and stamps "LastPromoUpd"; false after an error.
    static bool SavePromoData(const std::string& data);
    /// Up to 10 entries of the set, in order, that have an icon.
    static Items GetPromoItems();
    static std::string GetExternalPath();
    /// The request's address; empty while the server or its signing text is unset.
    static std::string RequestUrl(const std::string& bundle, const std::string& platform,
                                  const std::string& locale);
};

} // namespace PromoPlugin
