#pragma once
// Device information for the information screens and analytics (the application's own identity is
// Application's, from project data).
#include <string>

namespace engine {

class DeviceInfo {
public:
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
