/*
 * Each query first looks at the running platform: Android is answered through the Java bridge, the
 * others by a local computation or a fixed value. No state is kept between calls, so they can be
 * made in any order.
 */
#include "framework/core/NativeUtils.h"

#include "engine/android/JavaBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <sstream>

namespace KWB::Utility {

using engine::android::JavaBridge;

float NativeUtils::ConvertDpToPixel(float dp) {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        return JavaBridge::RequireClass(kPluginClass)->CallStatic<float>("convertDpToPixel", dp);
    // One dp is one pixel at 160 dpi, so 10 dp on a 320 dpi screen gives 10 * 320 / 160 = 20
    // pixels.
    return dp * engine::Screen::dpi() / 160.f;
}

std::vector<int> NativeUtils::FilterInstalledAppsIndexes(const std::vector<std::string>& bundlesList) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return {};
    std::string joined;
    // Each identifier, the last included, is ended by a newline, so an identifier that held one
    // itself could not be told from two.
    for (const std::string& b : bundlesList)
        joined += b + "\n";
    auto answer = JavaBridge::RequireClass(kPluginClass)
                      ->CallStatic<std::vector<std::int32_t>>("filterInstalledApps", joined);
    std::vector<int> out;
    const int n = static_cast<int>(bundlesList.size());
    // Indexes outside the list cannot name an installed application of it.
    for (std::int32_t i : answer)
        if (i >= 0 && i < n) out.push_back(i);
    // The caller is promised ascending indexes whatever order the answer came in; an index that
    // was answered twice stays in twice.
    std::sort(out.begin(), out.end());
    return out;
}

float NativeUtils::GetSystemVersion() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
        return static_cast<float>(
            JavaBridge::RequireClass("android.os.Build$VERSION")->GetStatic<int>("SDK_INT"));
    case engine::RuntimePlatform::IPhonePlayer: {
        try {
            // The version text is the second word of the system text ("iOS 16.4.1").
            std::istringstream in(engine::DeviceInfo::operatingSystem());
            std::string word, version;
            in >> word >> version;
            std::vector<std::string> parts;
            std::string part;
            std::istringstream vs(version);
            while (std::getline(vs, part, '.'))
                if (!part.empty()) parts.push_back(part);
            // Reached when the system text has fewer than two words; the throw lands in the catch
            // below and becomes -1.
            if (parts.empty()) throw std::invalid_argument("no version in \"" + version + "\"");
            // Only major and minor are kept: "16.4.1" splits into 16, 4 and 1 and gives 16.4,
            // while "17" has no second part and gives 17.
            std::string text = parts[0] + (parts.size() > 1 ? "." + parts[1] : "");
            return std::stof(text);
        } catch (const std::exception& e) {
            // Text that std::stof cannot convert ends here too, so on iOS a failure is logged and
            // answered with -1 rather than thrown.
            Utils::LogException(e, "iOS.Device.systemVersion:");
            return -1;
        }
    }
    default:
        return -1;
    }
}

} // namespace KWB::Utility
