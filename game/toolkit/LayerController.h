#pragma once
// Keeps objects lower on the screen drawn in front of higher ones: every `updateIntencity` seconds of game
// time it sorts the registered LayerElements by world y (higher first) and gives each, group by group, a base
// order `layerStep` apart; pinned elements go below or above all sorted ones. One controller serves a scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Fennrow {

class LayerElement;

class LayerController : public engine::Behaviour {
public:
    /// The controller that woke last (never cleared).
    static engine::Ref<LayerController> instance;

    float updateIntencity = 0.5f;
    std::vector<engine::Ref<LayerElement>> list_LayerElements;
    int layerStep = 100;
    int curDeltaCounter = 0;

    /// One refresh: drop destroyed elements, sort by height, give the bases.
    void ManualLayerRefresh();
    /// Registers the element and refreshes at once; nothing when it is registered already.
    void AddNewJustInstWorker(LayerElement* element);
    /// Registers the object's element when needed and refreshes; logs when the object has none.
    void AddNewJustInstWorker(engine::GameObject* go);
    /// Drops destroyed elements, lets every element record new renderers, then refreshes.
    void RefreshAllLists_AddNewItems();
    void RemoveNulls();
    /// The largest group of the registry, at least 0.
    int GetMaxOrder() const;

protected:
    void Awake() override;
    void Start() override;

private:
    bool Registered(const LayerElement* element) const;
    engine::Routine Cycle();
};

} // namespace Fennrow
