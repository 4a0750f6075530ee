#pragma once
// The root of a tree of UI objects. Screen-space canvases (overlay, and camera mode, drawn the same way) size
// their RectTransform to the screen divided by the scale factor and place it over the screen, so their world
// coordinates are screen pixels (y up from the bottom-left). World-space canvases keep their transform and
// are drawn through their camera (worldCamera, else the main camera).
// Canvases are drawn after the world, lower sortingOrder first (equal orders: the order they became active),
// except a camera-mode canvas whose worldCamera is drawing: it is drawn in that camera's pass, sorted among
// its renderers by sortingLayerName and sortingOrder at planeDistance in front of the camera.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

void RegisterUiTypes();

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    friend void RegisterUiTypes();
    /// Overlay, camera or world drawing.
    RenderMode renderMode() const { return m_renderMode; }
    void renderMode(RenderMode m) { m_renderMode = m; }
    /// Order among root canvases (higher on top).
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int o) { m_sortingOrder = o; }
    /// Sorting layer of a camera-mode canvas within its camera's pass.
    const std::string& sortingLayerName() const { return m_sortingLayer; }
    void sortingLayerName(const std::string& name) { m_sortingLayer = name; }
    /// The camera whose pass draws this canvas: the drawing worldCamera of a camera-mode root canvas, else
    /// null.
    Camera* drawingCamera() const;
    /// Pixel-perfect drawing; kept for data and code that switches it (drawing is the same either way).
    bool pixelPerfect() const { return m_pixelPerfect; }
    void pixelPerfect(bool p) { m_pixelPerfect = p; }
    /// Whether a nested canvas sorts on its own.
    bool overrideSorting() const { return m_overrideSorting; }
    void overrideSorting(bool v) { m_overrideSorting = v; }
    /// The camera of camera and world modes.
    Ref<Camera> worldCamera() const { return m_worldCamera; }
    void worldCamera(Ref<Camera> c) { m_worldCamera = c; }
    /// Distance of a camera-mode canvas from its camera.
    float planeDistance() const { return m_planeDistance; }
    void planeDistance(float d) { m_planeDistance = d; }
    /// Screen pixels per canvas unit (set by a CanvasScaler; 1 without one).
    float scaleFactor() const { return m_scaleFactor; }
    void scaleFactor(float s);

    /// Whether no canvas sits above this one.
    bool isRootCanvas() const;
    /// The topmost active canvas above (itself when root).
    Canvas* rootCanvas() const;
    /// The camera that maps this canvas to the screen: null for screen-space canvases.
    Camera* eventCamera() const;
    /// The canvas's rectangle.
    RectTransform* rectTransform() const;

    /// Screen point (pixels, y up) of a world point of this canvas's tree.
    Vector2 WorldToScreen(Vector3 world) const;
    /// World point of this canvas's tree under a screen point, at the depth of `planeZ` (world z).
    Vector3 ScreenToWorld(Vector2 screen, float planeZ) const;

    /// Active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvasesInOrder();
    /// Runs the layout pass now (it also runs before every render).
    static void ForceUpdateCanvases();

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    std::string m_sortingLayer = "Default";
    bool m_pixelPerfect = false;
    bool m_overrideSorting = false;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
    float m_scaleFactor = 1;
    std::uint64_t m_activation = 0;
    mutable std::uint64_t m_rootVersion = 0; ///< UiSystem::structureVersion when m_isRoot was found
    mutable bool m_rootKnown = false;
    mutable bool m_isRoot = true;
};

ENGINE_ENUM_NAMES(RenderMode, {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                  {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                  {RenderMode::WorldSpace, "WorldSpace"});

} // namespace engine
