#pragma once
// The popularity rating on Android: every platform step is a call of the maker's priority plugin
// (rid.azazudodud.ozuzuzuzuza.Vizevovu). Without the plugin class each step gives the base answer.
#include "ads/popularity/PopularityRating.h"
#include "framework/localization/Languages.h"

#include <memory>

namespace engine::android {
class JavaObject;
}

namespace KWB::PopularNotify {

class PopularityRatingAndroid : public PopularityRating {
public:
    static constexpr const char* kPluginClass = "rid.azazudodud.ozuzuzuzuza.Vizevovu";

    PopularityRatingAndroid();
    ~PopularityRatingAndroid() override;

    /// Tells the plugin class the selected language; errors are logged.
    static void SetLanguage(Languages::Language lang);

    void InitNativePopularityData(const std::string& jsonData) override;
    void FindSelfInRatingList() override;
    void FindAllInstalledApps() override;
    std::vector<std::string> GetInstalledAlias() override;
    void InitLocalRatingPosition() override;
    int GetLastRatingPosition() override;
    void CancelSelfNotifications() override;
    void CheckOtherLocalRatingModules() override;
    void BuildNotifications() override;
    using PopularityRating::SetModeScheduleNotify;
    void SetModeScheduleNotify(std::uint8_t mode) override;
    /// The Android class's default mode is 0.
    void SetModeScheduleNotify() { SetModeScheduleNotify(std::uint8_t{0}); }
    void SetNotificationStyle(int style, const std::string& background) override;
    void SetBrandName(const std::string& brandName) override;
    void SetNotificationText(const std::string& title, const std::string& message) override;
    void SetNotificationTextFromServer() override;
    int GetStoredDataVersion() override;
    void SetStoredDataVersion(int version) override;
    std::string GetPopularityDataPath() override;
    void Dispose() override;

    /// The plugin object, or null.
    const std::shared_ptr<engine::android::JavaObject>& native_class() const { return m_native; }

private:
    std::shared_ptr<engine::android::JavaObject> m_native;
};

} // namespace KWB::PopularNotify
