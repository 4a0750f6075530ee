#pragma once
// Which games the home-ads cards show: chosen from the popularity data, cached as "ChildrenAds/AdsData.json"
// in the temporary cache folder, with each card's picture from the content address (asked of the maker's
// promotion server when the list gives none). Also the children's-game mark and the cached version, kept in
// the player preferences.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KWB::PopularNotify {

struct PopularityData;
class PopularityRating;

class HomeChildrenAdsData {
public:
    using OnLoadContent =
        engine::Delegate<void(const std::string& alias, std::shared_ptr<engine::Sprite> icon)>;
    using Result = engine::Delegate<void(std::shared_ptr<HomeChildrenAdsData>)>;

    static constexpr const char* thisAppForChildrenPref = "IsChildrenAdsOnly";
    static constexpr const char* savedVersionPref = "ChildrenAdsDataV";
    static constexpr const char* storageFileName = "AdsData.json";
    static constexpr const char* storageFolderName = "ChildrenAds";
    static constexpr const char* logPrefix = "HomeChildrenAdsData: ";
    static constexpr const char* resourcesRoot = "KWBTarget/";
    static constexpr const char* contentPath = "/Scr/popular_notify.php";
    /// Cards shown at most.
    static constexpr int kMaxCards = 10;

    /// A new record has been built.
    static engine::Event<std::shared_ptr<HomeChildrenAdsData>> OnDataUpdate;

    std::optional<std::vector<std::string>> alias;
    std::optional<std::vector<std::string>> content;
    int countShow = 0;

    /// Builds, caches and announces the record (unless the cache is up to date).
    static void InitChildrenAds(std::shared_ptr<PopularityData> popularityData,
                                PopularityRating& ratingHandler);
    /// The promoted games not installed, then the rating's other games, `minimumCount` of them shown.
    static std::shared_ptr<HomeChildrenAdsData>
    SelectChildrenAdsContent(const PopularityData& data, const std::vector<std::string>& installedAlias,
                             int minimumCount);
    /// The cached record, or null.
    static std::shared_ptr<HomeChildrenAdsData> Load();
    /// The cached record at once, or later through OnDataUpdate.
    static void LoadAsync(Result result);
    /// Writes the record to the cache file.
    void Save() const;
    /// Delivers the picture of entry `index`: the cached icon at once, then the downloaded one.
    void LoadContent(int index, OnLoadContent onLoad) const;
    static engine::Routine DownloadIcon(std::string alias, std::string content, OnLoadContent onLoad);

    static bool isChildrenGame();
    static void isChildrenGame(bool value);
    static int StorageVersion();
    static void StorageVersion(int value);
    /// The cache folder, made when missing; empty after an error.
    static std::string GetStorageDataFolderPath();
    static std::string GetMarketIconResourcesPath();
    /// The address of the content request for an alias; empty while the server or its signing text is unset.
    static std::string ContentRequestUrl(const std::string& alias);

private:
    static std::string StorageFilePath();
};

} // namespace KWB::PopularNotify
