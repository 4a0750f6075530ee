#include "ads/popularity/PopularityRatingAndroid.h"

#include "engine/android/JavaBridge.h"
#include "engine/android/JavaObject.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/Utils.h"

#include <exception>
#include <sstream>

namespace KWB::PopularNotify {

namespace {
constexpr const char* kMissing = "PopularityData: rid.azazudodud.ozuzuzuzuza.Vizevovu class not found!";
}

PopularityRatingAndroid::PopularityRatingAndroid() {
    if (engine::Application::isEditor()) return;
    try {
        m_native = engine::android::JavaBridge::NewObject(kPluginClass);
    } catch (const std::exception&) {
        m_native.reset();
    }
    if (!m_native) engine::Log::Error(kMissing);
}

PopularityRatingAndroid::~PopularityRatingAndroid() = default;

void PopularityRatingAndroid::SetLanguage(Languages::Language lang) {
    try {
        engine::android::JavaBridge::RequireClass(kPluginClass)
            ->CallStatic("setSelectedLanguage", std::string(engine::EnumName(lang)));
    } catch (const std::exception& e) {
        Utils::LogException(e, std::string(kMissing) + "\n\n");
    }
}

void PopularityRatingAndroid::InitNativePopularityData(const std::string& jsonData) {
    if (m_native) m_native->Call("loadPopularityData", jsonData);
}

void PopularityRatingAndroid::FindSelfInRatingList() {
    if (!m_native) return;
    positionInRatingList = m_native->Call<int>("setPriorityList");
    if (positionInRatingList == NOT_FOUND_LIST) {
        engine::Log::Error("PopularityRating: Rating list not found. Try call InitPopularityData() before "
                           "InitRatingList().");
        positionInRatingList = NOT_EXIST_IN_LIST;
    }
}

void PopularityRatingAndroid::FindAllInstalledApps() {
    if (m_native) (void)m_native->Call<int>("setInstalledApplication");
}

std::vector<std::string> PopularityRatingAndroid::GetInstalledAlias() {
    if (!m_native) return {};
    const std::string list = m_native->Call<std::string>("getInstalledList");
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string line; std::getline(in, line, '\n');)
        out.push_back(line);
    return out;
}

void PopularityRatingAndroid::InitLocalRatingPosition() {
    if (m_native) positionLocal = m_native->Call<int>("setPriorityPosition");
}

int PopularityRatingAndroid::GetLastRatingPosition() {
    return m_native ? m_native->Call<int>("getLastPriorityPosition")
                    : PopularityRating::GetLastRatingPosition();
}

void PopularityRatingAndroid::CancelSelfNotifications() {
    if (m_native) m_native->Call("cancelNotify");
}

void PopularityRatingAndroid::CheckOtherLocalRatingModules() {
    if (m_native) m_native->Call("callCheckAllApplications");
}

void PopularityRatingAndroid::BuildNotifications() {
    if (m_native) m_native->Call("buildNotification");
}

void PopularityRatingAndroid::SetModeScheduleNotify(std::uint8_t mode) {
    if (m_native) m_native->Call("setModeScheduleNotify", static_cast<std::int8_t>(mode));
}

void PopularityRatingAndroid::SetNotificationStyle(int style, const std::string& background) {
    if (m_native) m_native->Call("setNotificationStyle", static_cast<std::int32_t>(style), background);
}

void PopularityRatingAndroid::SetBrandName(const std::string& brandName) {
    if (m_native) m_native->Call("setBrandName", brandName);
}

void PopularityRatingAndroid::SetNotificationText(const std::string& title, const std::string& message) {
    if (m_native) m_native->Call("setNotificationText", title, message);
}

void PopularityRatingAndroid::SetNotificationTextFromServer() {
    if (m_native) m_native->Call("clearNotificationText");
}

int PopularityRatingAndroid::GetStoredDataVersion() {
    return m_native ? m_native->Call<int>("getStoredDataVersion") : PopularityRating::GetStoredDataVersion();
}

void PopularityRatingAndroid::SetStoredDataVersion(int version) {
    if (m_native) m_native->Call("setStoredDataVersion", static_cast<std::int32_t>(version));
}

std::string PopularityRatingAndroid::GetPopularityDataPath() {
    return m_native ? m_native->Call<std::string>("getPopularityDataPath")
                    : PopularityRating::GetPopularityDataPath();
}

void PopularityRatingAndroid::Dispose() {
    m_native.reset();
}

} // namespace KWB::PopularNotify
