#pragma once
// Application and device information for the information screens and analytics.
#include <string>

namespace engine {

class DeviceInfo {
public:
    /// The game's version text (project data sets it; "0.1.0" until then).
    static std::string applicationVersion();
    /// The application identifier ("org.gorva.game" until set).
    static std::string identifier();
    /// The engine's name and version texts.
    static std::string engineName();
    static std::string engineVersion();
    /// Sets the version and identifier from project data.
    static void SetApplicationInfo(std::string version, std::string identifier);

    /// Machine model from the firmware tables, else "PC".
    static std::string deviceModel();
    /// Logical processors (at least 1).
    static int processorCount();
    /// Processor model name, or empty.
    static std::string processorType();
    /// Processor frequency in MHz, or 0.
    static int processorFrequency();
    /// Installed memory in MB, or 0.
    static int systemMemorySize();
    /// Graphics memory in MB; 0 where the desktop does not tell.
    static int graphicsMemorySize();
    /// Operating system text, e.g. "Linux 6.1.0 x86_64".
    static std::string operatingSystem();
};

} // namespace engine
