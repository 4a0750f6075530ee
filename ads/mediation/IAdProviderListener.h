#pragma once
// What a provider reports about the start of its network (NetworkWrapper listens). Any thread.
#include <string>

namespace KWB::ADS::Mediation {

class IAdProviderListener {
public:
    virtual ~IAdProviderListener() = default;
    virtual void OnInitialized(bool success, const std::string& message) = 0;
    virtual void OnInitializeDone() = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void Warning(const std::string& message) = 0;
};

} // namespace KWB::ADS::Mediation
