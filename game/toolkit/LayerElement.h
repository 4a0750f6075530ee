#pragma once
// An object whose renderers the scene's LayerController keeps in draw order by height. It records its
// renderers (with their own orders as defaults) when it starts and registers with the controller then and
// whenever it is enabled. Its renderers are given a base plus their default orders, or their defaults back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace Fennrow {

class LayerElement : public engine::Behaviour {
public:
    struct OrdersLayerParams {
        int defaultOrderInLayer = 0;
        engine::Ref<engine::Renderer> currentRenderer;
        std::string defaultSortingLayerName; ///< recorded, not used
    };

    /// The element's group; groups are drawn in ascending order, a negative group is never sorted.
    int sortLayer = 0;
    bool ignore = false;
    bool lower = false;
    bool upper = false;
    int lowerUpperPosition = 0;
    std::vector<engine::Ref<LayerElement>> list_MyChilds;
    std::vector<engine::Ref<LayerElement>> list_MyParents;
    bool iAmChild = false;
    std::vector<OrdersLayerParams> list_defaultOrderParams;
    bool isAllowedChangeLayer = true;
    bool isNeedZeroResort = false;

    /// Every recorded renderer that still exists gets `base` + its default order (when changes are allowed).
    void SetTemp__OrderInLayer(int base);
    /// Every recorded renderer that still exists gets its default order back.
    void ReturnDefault__OrderInLayer();
    /// Records the renderers below the element that no record refers to yet.
    void CheckForNewItems();
    /// Renumbers the default orders 0, 1, 2, ... keeping equal ones equal.
    void RebuildDefaultOrder();
    void SetSortLayer(int layer) { sortLayer = layer; }
    /// The default order of the first recorded renderer on an object of that name (or that transform); 0,
    /// with a log line, when there is none.
    int GetDefaultOrderOf(std::string_view itemName) const;
    int GetDefaultOrderOf(const engine::Transform* itemTransform) const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Record(bool onlyNew);
    void Register();
};

} // namespace Fennrow
