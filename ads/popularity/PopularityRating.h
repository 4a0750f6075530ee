#pragma once
// The popularity rating of the maker's games: a start-up hook fetches the priority list at most once per a
// server-chosen number of days, keeps a local copy, hands it to the platform (the Android plugin, see
// PopularityRatingAndroid) and builds the home-ads record. This base does nothing on the platform side.
#include "ads/popularity/PopularityData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KWB::PopularNotify {

class PopularityRating : public std::enable_shared_from_this<PopularityRating> {
public:
    using Callback = engine::Delegate<void(std::shared_ptr<PopularityData>, PopularityRating*)>;

    static constexpr const char* fileOnServer = "PriorityGames.json";
    static constexpr int NOT_EXIST_IN_LIST = -5;
    static constexpr int NOT_FOUND_LIST = -10;
    static constexpr int NOT_POPULAR = -1;
    static constexpr const char* delayDaysCheckDataPref = "PriorityLogicDelayDays";
    static constexpr const char* dataNextCheckDatePref = "PriorityLogicCheckDate";
    static constexpr const char* dataFileResourcePath = "KWBPriorityGames";
    /// Days between downloads are kept within this range.
    static constexpr int kMinDelayDays = 1;
    static constexpr int kMaxDelayDays = 30;

    /// Waiting initialization callbacks.
    static engine::Event<std::shared_ptr<PopularityData>, PopularityRating*> initializeEvent;
    /// The list has been processed in this run.
    static bool dataReady();

    int positionLocal = -1;
    int positionInRatingList = NOT_EXIST_IN_LIST;
    std::shared_ptr<PopularityData> popularityData;

    PopularityRating() = default;
    virtual ~PopularityRating() = default;
    PopularityRating(const PopularityRating&) = delete;
    PopularityRating& operator=(const PopularityRating&) = delete;

    /// The start-up hook (after the first scene).
    static void InitDefault();
    /// A base rating in the editor, an Android one on Android, else null.
    static std::shared_ptr<PopularityRating> Builder();
    /// Runs `callback` with the list and a rating once the list is ready.
    /// @warning Throws ArgumentNullException for an empty callback.
    static void OnInitialize(Callback callback);
    /// The list's address on the maker's data server (empty while the server is not set).
    static std::string dataFileServerURL();
    static void Subscribe();
    static void Unsubscribe();
    /// Stores the days between downloads.
    static void SetDelayCheckVersionDays(int delayDays);
    /// Index of the first equal entry, else NOT_EXIST_IN_LIST.
    static int FindAliasInList(const std::string& alias, const std::vector<std::string>& list);

    /// Processes a list text (empty: the local copy).
    void InitDefault(std::string dataJson);
    /// The parsed list (a fresh download, else the local copy); null when there is none.
    std::shared_ptr<PopularityData> LoadData(std::string& dataJson);
    /// The local copy (the file, else the built-in resource); false when there is none.
    bool LoadLocalDataJson(std::string& dataJson);
    /// Stores the list and hands it to the platform, one step a frame.
    engine::Routine UpdateLocalData(std::shared_ptr<PopularityData> data, std::string dataJson);
    void InitializeDoneCall();

    // Platform steps.
    virtual void InitNativePopularityData(const std::string& jsonData) { (void)jsonData; }
    virtual void FindSelfInRatingList() {}
    virtual void FindAllInstalledApps() {}
    virtual std::vector<std::string> GetInstalledAlias() { return {}; }
    virtual void InitLocalRatingPosition() {}
    virtual int GetLastRatingPosition() { return -1; }
    virtual void CancelSelfNotifications() {}
    /// (Spelt with a Latin C.)
    virtual void CheckOtherLocalRatingModules() {}
    virtual void BuildNotifications() {}
    virtual void SetModeScheduleNotify(std::uint8_t mode) { (void)mode; }
    /// The base's default mode is 2.
    void SetModeScheduleNotify() { SetModeScheduleNotify(std::uint8_t{2}); }
    virtual void SetNotificationStyle(int style, const std::string& background) {
        (void)style;
        (void)background;
    }
    virtual void SetBrandName(const std::string& brandName) { (void)brandName; }
    virtual void SetNotificationText(const std::string& title, const std::string& message) {
        (void)title;
        (void)message;
    }
    virtual void SetNotificationTextFromServer() {}
    virtual int GetStoredDataVersion() { return INT_MAX; }
    virtual void SetStoredDataVersion(int version) { (void)version; }
    virtual std::string GetPopularityDataPath();
    virtual void Dispose() {}
};

} // namespace KWB::PopularNotify
