#pragma once
// The resource routine of a transition: works off the loader's waiting list one entry after the other,
// reports a smoothed progress and, for downloads of known size, shows the byte count in the service message.
#include "engine/core/Routine.h"
#include "framework/scenes/SceneLoaderBase.h"

#include <optional>
#include <string>

namespace KWB {
class ServiceMessage;
}

namespace KWB::SceneManagement {

class SceneLoaderBase::LoadResources : public engine::IEnumerator {
public:
    LoadResources();
    bool MoveNext() override;
    engine::Yield Current() const override { return m_current; }

    float load_percent = 0;
    std::string loading_message;
    ServiceMessage* service_mes = nullptr;
    bool continueLoad = true;
    float done_percent = 0;

    /// Moves load_percent towards done_percent + progress / count by at most the frame's game-time delta.
    void UpdateLoadPercent(float progress);
    void HandleMessage(const std::optional<std::string>& progressBytes);

private:
    engine::Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
    engine::Yield m_current;
    bool m_ended = false;
};

} // namespace KWB::SceneManagement
