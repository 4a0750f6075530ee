/*
 * Picks the games for the home-ads cards from the popularity list, keeps the choice in a JSON
 * cache and delivers a picture for each card. InitChildrenAds rebuilds the record when the cache
 * is behind the list's version or its file is gone, saves it, stamps the version and raises
 * OnDataUpdate. Readers go through LoadAsync, which answers from the cache or waits for that
 * event, and then ask LoadContent for pictures. The alias and content lists run in parallel, so
 * entry i of one belongs to entry i of the other.
 */
#include "ads/popularity/HomeChildrenAdsData.h"

#include "ads/popularity/PopularityData.h"
#include "ads/popularity/PopularityRating.h"
#include "ads/promo/ServerContent.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Texture2DUtils.h"
#include "framework/core/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace KWB::PopularNotify {

engine::Event<std::shared_ptr<HomeChildrenAdsData>> HomeChildrenAdsData::OnDataUpdate;

namespace {
namespace fs = std::filesystem;
using ADS::ServerContent;
const bool s_reset = engine::StaticReset::Register([] { HomeChildrenAdsData::OnDataUpdate.Clear(); });

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// countShow within the entries that name a game, and at most kMaxCards.
void ClampCount(HomeChildrenAdsData& record) {
    int named = 0;
    if (record.alias)
        for (const std::string& a : *record.alias)
            if (!a.empty()) ++named;
    // Example: three slots of which two name a game, with countShow 3, gives min(2, 10) = 2.
    // Without an alias list the upper bound is 0, so countShow becomes 0.
    record.countShow = std::clamp(record.countShow, 0, std::min(named, HomeChildrenAdsData::kMaxCards));
}

std::vector<std::string> TextList(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) throw std::runtime_error(std::string("no array \"") + key + "\"");
    std::vector<std::string> out;
    // A value that is not text becomes an empty string instead of being dropped, because dropping
    // it would shift the later entries against the parallel list.
    for (const auto& v : *it)
        out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}
} // namespace

void HomeChildrenAdsData::InitChildrenAds(std::shared_ptr<PopularityData> popularityData,
                                          PopularityRating& ratingHandler) {
    (void)s_reset;
    if (!popularityData) {
        engine::Log::Warning("HomeChildrenAdsData: Initialization skipped because popularity data is null!");
        return;
    }
    std::error_code ec;
    const std::string folder = GetStorageDataFolderPath();
    // Both tests are needed: the version lives in the preferences and the file in a temporary
    // folder, so the number can outlive the file. The error_code overload of exists reports a
    // failure as false instead of throwing, which leads to a rebuild.
    if (!folder.empty() && StorageVersion() >= popularityData->version && fs::exists(StorageFilePath(), ec))
        return;
    int minimumCount = 0;
    if (popularityData->isChildrens && !popularityData->isChildrens->empty()) {
        const auto& kids = *popularityData->isChildrens;
        const int position = ratingHandler.positionInRatingList;
        int index = -1;
        // Positions in the rating count from 1 and indexes from 0, so position 3 reads kids[2]. A
        // position below 1 is not known yet: the game's own alias is looked up, and a hit at index
        // 0 is stored as position 1. A negative result is stored as it is and leaves index at -1,
        // so no count is read.
        if (position < 1) {
            const int k = popularityData->rating
                              ? PopularityRating::FindAliasInList(ConstSettings::GetApplicationAlias(),
                                                                  *popularityData->rating)
                              : PopularityRating::NOT_EXIST_IN_LIST;
            ratingHandler.positionInRatingList = k;
            if (k >= 0) {
                ratingHandler.positionInRatingList = k + 1;
                index = k;
            }
        } else {
            index = position - 1;
        }
        if (index >= 0 && index < static_cast<int>(kids.size()))
            minimumCount = kids[static_cast<std::size_t>(index)];
    }
    // The list's number does two jobs: zero, or no entry for this position, clears the
    // children's-game mark, and another value sets it and becomes the number of cards asked for.
    isChildrenGame(minimumCount != 0);
    auto record = SelectChildrenAdsContent(*popularityData, ratingHandler.GetInstalledAlias(), minimumCount);
    record->Save();
    StorageVersion(popularityData->version);
    if (!OnDataUpdate.empty()) OnDataUpdate.Raise(record);
}

std::shared_ptr<HomeChildrenAdsData> HomeChildrenAdsData::SelectChildrenAdsContent(
    const PopularityData& data, const std::vector<std::string>& installedAlias, int minimumCount) {
    auto record = std::make_shared<HomeChildrenAdsData>();
    if (!data.adsAlias || !data.rating) {
        record->alias.emplace();
        record->content.emplace();
        return record;
    }
    const auto& rating = *data.rating;
    const auto& promoted = *data.adsAlias;
    minimumCount = std::clamp(minimumCount, 0, kMaxCards);
    // Slots for the larger of the two numbers: minimumCount 3 with five promoted entries makes
    // five slots and countShow 3. Slots that no game fills stay empty, and ClampCount does not
    // count them.
    const std::size_t count =
        static_cast<std::size_t>(std::max<int>(minimumCount, static_cast<int>(promoted.size())));
    auto& alias = record->alias.emplace(count);
    auto& content = record->content.emplace(count);
    record->countShow = minimumCount;
    std::size_t i = 0;
    for (std::size_t j = 0; j < promoted.size() && i < count; ++j) {
        // Promoted numbers are positions from 1, so 1 means rating[0], and 0 gives -1 and is
        // skipped. Widening to long long first keeps the subtraction from overflowing at the
        // smallest int.
        const long long index = static_cast<long long>(promoted[j]) - 1;
        if (index < 0 || index >= static_cast<long long>(rating.size())) continue;
        const std::string& game = rating[static_cast<std::size_t>(index)];
        if (game.empty() || Contains(installedAlias, game) || Contains(alias, game)) continue;
        alias[i] = game;
        // The picture is taken by j, the place in the promoted list, and stored by i, the slot.
        // With promoted {4, 2} and the game at position 4 installed, slot 0 gets rating[1] and the
        // picture of adsContent[1].
        if (data.adsContent && j < data.adsContent->size() && !(*data.adsContent)[j].empty())
            content[i] = ServerContent::NormalizeUrl((*data.adsContent)[j]);
        ++i;
    }
    // The slots left over go to the rating in its own order, without games already chosen or
    // installed. Their content stays empty, which makes DownloadIcon ask the server for the
    // picture address.
    for (std::size_t r = 0; r < rating.size() && i < count; ++r) {
        const std::string& game = rating[r];
        if (game.empty() || Contains(alias, game) || Contains(installedAlias, game)) continue;
        alias[i] = game;
        content[i].clear();
        ++i;
    }
    ClampCount(*record);
    return record;
}

std::string HomeChildrenAdsData::StorageFilePath() {
    const std::string folder = GetStorageDataFolderPath();
    return folder.empty() ? std::string() : (fs::path(folder) / storageFileName).string();
}

std::shared_ptr<HomeChildrenAdsData> HomeChildrenAdsData::Load() {
    const std::string path = StorageFilePath();
    if (path.empty() || !engine::Files::Present(path)) return nullptr;
    try {
        const auto text = engine::Files::ReadText(path, engine::Files::kPlayerDataLimit);
        if (!text) throw std::runtime_error("cannot read the cache file");
        nlohmann::json j = nlohmann::json::parse(*text);
        if (!j.is_object()) throw std::runtime_error("the cache file is not an object");
        auto record = std::make_shared<HomeChildrenAdsData>();
        record->alias = TextList(j, "alias");
        record->content = TextList(j, "content");
        record->content->resize(record->alias->size());
        auto count = j.find("countShow");
        // Clamped as a 64-bit number before the cast, so 5000000000 becomes 10 and is not cut to
        // some other int. ClampCount then lowers it to the entries that name a game.
        record->countShow =
            count != j.end() && count->is_number_integer()
                ? static_cast<int>(std::clamp<std::int64_t>(count->get<std::int64_t>(), 0, kMaxCards))
                : 0;
        ClampCount(*record);
        return record;
    } catch (const std::exception& e) {
        Utils::LogException(e, "HomeChildrenAdsData: Read cache error:");
        return nullptr;
    }
}

// With a readable cache the callback runs before LoadAsync returns, so callers must be ready for
// it at the call. Otherwise it waits for a record that InitChildrenAds raises.
void HomeChildrenAdsData::LoadAsync(Result result) {
    auto record = Load();
    if (!record) {
        OnDataUpdate.Add(std::move(result));
        return;
    }
    if (result) result(record);
}

void HomeChildrenAdsData::Save() const {
    if (!alias || !content) return;
    try {
        const std::string path = StorageFilePath();
        if (path.empty()) throw std::runtime_error("no cache folder");
        const nlohmann::json j = {{"alias", *alias}, {"content", *content}, {"countShow", countShow}};
        if (!engine::Files::WriteText(path, j.dump()))
            throw std::runtime_error("cannot write the cache file");
    } catch (const std::exception& e) {
        Utils::LogException(e, "HomeChildrenAdsData: Save to cache error");
    }
}

void HomeChildrenAdsData::LoadContent(int index, OnLoadContent onLoad) const {
    if (!onLoad || !alias || index < 0 || index >= static_cast<int>(alias->size())) return;
    const std::string& game = (*alias)[static_cast<std::size_t>(index)];
    const std::string link = content && index < static_cast<int>(content->size())
                                 ? (*content)[static_cast<std::size_t>(index)]
                                 : "";
    std::shared_ptr<engine::Sprite> cached;
    if (Texture2DUtils::TryLoadIconFor(game, cached)) onLoad(game, cached);
    CoroutineHandler::Start(DownloadIcon(game, link, onLoad));
}

// The hash covers the plain alias, the platform digit and the signing text in that order, while
// the query carries the escaped alias. Hashing the escaped form would give another sum for names
// that need escaping.
std::string HomeChildrenAdsData::ContentRequestUrl(const std::string& alias) {
    const KWBServiceSettingsData& service = KWBServiceSettings::settings();
    const std::string base = ServerContent::BaseUrl(service.promo_server_url);
    if (base.empty() || service.home_ads_signing.empty()) return {};
    const std::string platform =
        engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? "1" : "0";
    return base + contentPath + "?alias=" + engine::net::WebRequest::EscapeURL(alias) +
           "&platform=" + platform + "&hash=" + Utils::Md5Sum(alias + platform + service.home_ads_signing);
}

// The texts and the callback are taken by value, because the coroutine goes on after LoadContent
// has returned and its record may be gone. A failed request or a refused picture ends it without a
// call; the callback gets a null icon when the server's answer holds no address.
engine::Routine HomeChildrenAdsData::DownloadIcon(std::string alias, std::string content,
                                                  OnLoadContent onLoad) {
    if (content.empty()) {
        const std::string url = ContentRequestUrl(alias);
        if (url.empty()) {
            engine::Log::Debug("HomeChildrenAdsData: no promotion server is set; content not asked");
            co_return;
        }
        engine::Log::Debug("HomeChildrenAdsData: ask content " + ServerContent::WithoutQuery(url));
        auto request = ServerContent::Get(url, "HomeChildrenAdsData");
        if (!request) co_return;
        while (!request->isDone())
            co_await engine::NextFrame{};
        std::string error;
        if (!ServerContent::Succeeded(*request, error)) {
            engine::Log::Error("HomeChildrenAdsData: Can't get content URL from server. Error: " + error);
            co_return;
        }
        content = ServerContent::NormalizeUrl(request->text());
    }
    if (content.empty()) {
        if (onLoad) onLoad(alias, nullptr);
        co_return;
    }
    auto picture = ServerContent::Get(content, "HomeChildrenAdsData");
    if (!picture) co_return;
    while (!picture->isDone())
        co_await engine::NextFrame{};
    std::string error;
    if (!ServerContent::Succeeded(*picture, error)) {
        engine::Log::Warning("HomeChildrenAdsData: picture download failed: " + error);
        co_return;
    }
    auto texture = ServerContent::DecodePicture(picture->bytes(), error);
    picture.reset();
    if (!texture) {
        engine::Log::Warning("HomeChildrenAdsData: picture refused: " + error);
        co_return;
    }
    auto sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f});
    try {
        if (onLoad) onLoad(alias, sprite);
    } catch (const std::exception& e) {
        Utils::LogException(e, "HomeChildrenData");
    }
    co_await engine::NextFrame{};
    Texture2DUtils::CacheLikeIconFor(alias, *texture);
}

// Only the presence of the key counts, not its text, which is why the setter deletes the key for
// false.
bool HomeChildrenAdsData::isChildrenGame() {
    return engine::PlayerPrefs::HasKey(thisAppForChildrenPref);
}

void HomeChildrenAdsData::isChildrenGame(bool value) {
    if (value)
        engine::PlayerPrefs::SetString(thisAppForChildrenPref, "1");
    else
        engine::PlayerPrefs::DeleteKey(thisAppForChildrenPref);
    NextFrameCall::SavePrefs();
}

int HomeChildrenAdsData::StorageVersion() {
    // -1 is below the version 0 that a list without a version number gets, so even such a list is
    // built when nothing has been stored.
    return engine::PlayerPrefs::GetInt(savedVersionPref, -1);
}

void HomeChildrenAdsData::StorageVersion(int value) {
    engine::PlayerPrefs::SetInt(savedVersionPref, value);
    NextFrameCall::SavePrefs();
}

std::string HomeChildrenAdsData::GetStorageDataFolderPath() {
    try {
        const fs::path folder = engine::Paths::temporaryCachePath() / storageFolderName;
        fs::create_directories(folder);
        return folder.string();
    } catch (const std::exception& e) {
        Utils::LogException(e, "HomeChildrenAdsData");
        return {};
    }
}

std::string HomeChildrenAdsData::GetMarketIconResourcesPath() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
        return std::string(resourcesRoot) + "appStore";
    case engine::RuntimePlatform::Android:
        return std::string(resourcesRoot) + "googleMarket";
    default:
        return {};
    }
}

} // namespace KWB::PopularNotify
