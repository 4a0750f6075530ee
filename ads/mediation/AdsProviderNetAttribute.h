#pragma once
// The provider classes of the in-process waterfall, as a registration list in declaration order: each entry
// names a network its class serves, the singleton flag of that declaration and the class's factory "Create".
// The layer's type list fills it at every engine start.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KWB::ADS::Mediation {

class IAdProvider;

class AdsProviderNetAttribute {
public:
    using Factory = std::function<std::shared_ptr<IAdProvider>()>;
    static constexpr const char* method = "Create";

    std::string network;
    bool singleton = false;
    /// The provider class's full name, for log lines.
    std::string typeName;
    Factory factory;

    /// Declares that the class `typeName` serves `network`.
    static void Add(std::string network, bool singleton, std::string typeName, Factory factory);
    /// Every declaration, in order.
    static const std::vector<AdsProviderNetAttribute>& All();
};

} // namespace KWB::ADS::Mediation
