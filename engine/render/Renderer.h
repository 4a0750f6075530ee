#pragma once
// Base of everything drawn in the world: sorting layer and order, the enabled flag, world bounds and whether
// any camera sees it. Renderers draw by camera depth, then sorting layer, then sorting order, then distance
// (larger z first), then the order they were made in.
// Visibility: before drawing, each renderer's bounds are tested against every camera that draws its layer;
// a change sends OnBecameVisible / OnBecameInvisible to the enabled components of its object. A renderer
// that becomes active inside a view gets OnBecameVisible on its first frame; an object that is deactivated
// gets neither message (it is simply no longer visible).
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

#include <string>
#include <vector>

namespace engine {

struct RenderView;

class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    /// The sorting layer ("Default" unless set).
    const std::string& sortingLayerName() const { return m_sortingLayer; }
    void sortingLayerName(const std::string& name);
    /// Position of the sorting layer in the draw order.
    int sortingLayerIndex() const;
    /// Order within the sorting layer (higher on top).
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int order) { m_sortingOrder = order; }
    /// Multiplied by the global light level (true by default).
    bool lit() const { return m_lit; }
    void lit(bool l) { m_lit = l; }
    /// The world box the renderer covers.
    virtual Bounds bounds() const;
    /// Whether some camera saw it at the last visibility pass.
    bool isVisible() const { return m_visible; }
    /// Active in the hierarchy and enabled.
    bool isDrawn() const { return m_inEngine; }

    /// Draws into one camera's view.
    virtual void Draw(const RenderView& view) = 0;

    /// Every live renderer (templates included), in no particular order.
    static const std::vector<Renderer*>& registry();
    /// Creation sequence, for stable sorting.
    std::uint64_t serial() const { return m_serial; }

protected:
    void OnEngineActivated() override { m_inEngine = true; }
    void OnEngineDeactivated() override { m_inEngine = false; }
    void OnEngineDestroyed() override;

private:
    friend class RenderSystem;
    void leaveRegistry();
    std::string m_sortingLayer = "Default";
    mutable int m_layerIndex = 0;
    mutable unsigned m_layerGeneration = 0;
    int m_sortingOrder = 0;
    bool m_lit = true;
    bool m_visible = false;
    bool m_inEngine = false;
    std::size_t m_index = 0;
    std::uint64_t m_serial = 0;
};

} // namespace engine
