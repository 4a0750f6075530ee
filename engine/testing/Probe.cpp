/*
 * Owns the one record all probes write to, and registers the type with the fields and methods that
 * can be reached by name.
 */
#include "engine/testing/Probe.h"

#include "engine/core/TypeRegistry.h"

namespace engine::testing {

std::vector<std::string>& Probe::record() {
    static std::vector<std::string> r;
    return r;
}

void Probe::Register() {
    TypeRegistry::Component<Probe>("Probe")
        .Base<Behaviour>()
        .Field("label", &Probe::label)
        .Field("recordUpdates", &Probe::recordUpdates)
        .Method("Ping", &Probe::Ping)
        .Method("PingWith", &Probe::PingWith);
}

} // namespace engine::testing
