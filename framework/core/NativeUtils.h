#pragma once
// Android platform queries through the maker's utility plugin (com.dovevuzedu.utility.Utils) over the Java
// bridge. On Android, errors of the bridge reach the caller; elsewhere each query has a local answer.
#include <string>
#include <vector>

namespace KWB::Utility {

class NativeUtils {
public:
    static constexpr const char* kPluginClass = "com.dovevuzedu.utility.Utils";

    /// Pixels for density-independent pixels (elsewhere dp * dpi / 160).
    static float ConvertDpToPixel(float dp);
    /// Indexes (ascending, within the list) of the installed applications among the identifiers; empty
    /// elsewhere.
    static std::vector<int> FilterInstalledAppsIndexes(const std::vector<std::string>& bundlesList);
    /// The SDK level on Android, the major.minor system version on iOS, -1 elsewhere.
    static float GetSystemVersion();
};

} // namespace KWB::Utility
