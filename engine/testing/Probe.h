#pragma once
// A component that records its hooks as "<object>.<Hook>" lines, for order tests.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine::testing {

class Probe : public Behaviour {
public:
    /// Shared record of every probe's hooks, cleared by ClearRecord.
    static std::vector<std::string>& record();
    static void ClearRecord() { record().clear(); }
    /// Registers the probe type (as "Probe") so scene data can use it.
    static void Register();

    std::string label; ///< defaults to the object's name
    bool recordUpdates = false;
    int updates = 0;

    /// Each hook adds "<label>.<Hook>" to the record.
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        ++updates;
        if (recordUpdates) note("Update");
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    /// A registered method that records "Ping".
    void Ping() { note("Ping"); }
    /// A registered method with an argument that records "Ping<v>".
    void PingWith(int v) { note("Ping" + std::to_string(v)); }

private:
    void note(const std::string& hook) {
        record().push_back((label.empty() ? gameObject()->name() : label) + "." + hook);
    }
};

} // namespace engine::testing
