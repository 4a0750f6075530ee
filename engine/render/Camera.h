#pragma once
// An orthographic camera looking down +z from its transform. It draws the renderers whose object layer is in
// its culling mask into its viewport rectangle, after clearing that to its background colour.
// Cameras draw in order of depth (lower first); equal depths in the order they became active.
// Screen points are pixels from the bottom-left corner of the screen; viewport points run 0..1 over the
// camera's rectangle; the z of a screen or viewport point is the distance in front of the camera.
// The projection is the orthographic one of the size and aspect unless code sets another
// (projectionMatrix); drawing and every conversion then follow its x/y part (rows 0 and 1, columns 0, 1 and
// 3): the renderer is flat, so depth and perspective terms are not applied.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include <optional>
#include <vector>

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    /// The main camera: the first active one tagged "MainCamera", else the first named "Main Camera", else
    /// the first active camera; null when there is none.
    static Camera* main();
    /// Every active and enabled camera, in the order they became active.
    static std::vector<Camera*> allCameras();
    /// Number of active and enabled cameras.
    static int allCamerasCount();

    /// Half the view height in world units (5 by default).
    float orthographicSize() const { return m_orthographicSize; }
    void orthographicSize(float s) { m_orthographicSize = s; }
    /// Only orthographic projection is drawn; the flag is kept for data.
    bool orthographic() const { return m_orthographic; }
    void orthographic(bool o) { m_orthographic = o; }
    /// Width over height of the camera's pixel rectangle, unless set.
    float aspect() const;
    void aspect(float a) { m_aspectOverride = a; }
    /// Goes back to the pixel rectangle's aspect.
    void ResetAspect() { m_aspectOverride = 0; }
    /// Draw order among cameras (lower first).
    float depth() const { return m_depth; }
    void depth(float d) { m_depth = d; }
    /// Colour the viewport is cleared to.
    Color backgroundColor() const { return m_background; }
    void backgroundColor(Color c) { m_background = c; }
    /// What is cleared before drawing.
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void clearFlags(CameraClearFlags f) { m_clearFlags = f; }
    /// Object layers drawn (all by default).
    LayerMask cullingMask() const { return m_cullingMask; }
    void cullingMask(LayerMask m) { m_cullingMask = m; }
    /// The viewport in normalised screen coordinates (0,0,1,1 by default).
    Rect rect() const { return m_rect; }
    void rect(Rect r) { m_rect = r; }
    /// The viewport in screen pixels.
    Rect pixelRect() const;
    /// Width of the viewport in pixels.
    int pixelWidth() const;
    /// Height of the viewport in pixels.
    int pixelHeight() const;
    /// Distance of the near plane.
    float nearClipPlane() const { return m_near; }
    void nearClipPlane(float v) { m_near = v; }
    /// Distance of the far plane.
    float farClipPlane() const { return m_far; }
    void farClipPlane(float v) { m_far = v; }

    /// The projection in use: the one set, else the orthographic one of size, aspect and clip planes.
    Matrix4x4 projectionMatrix() const;
    /// Replaces the projection until ResetProjectionMatrix (size and aspect changes no longer apply).
    void projectionMatrix(const Matrix4x4& m) { m_projection = m; }
    /// Goes back to the orthographic projection of the size and aspect.
    void ResetProjectionMatrix() { m_projection.reset(); }
    /// Whether a projection set by code is in use.
    bool hasProjectionOverride() const { return m_projection.has_value(); }

    /// Screen pixels (y up) of a world point; z is its distance in front.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point at screen position (x, y) and `z` in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Viewport coordinates (0..1) of a world point.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// The world point at viewport (x, y) and `z` in front.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// Screen pixels to viewport coordinates.
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    /// Viewport coordinates to screen pixels.
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a screen point, along the camera's forward axis.
    Ray ScreenPointToRay(Vector3 screen) const;
    /// The ray through a viewport point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    /// The world rectangle the camera sees (its x/y extent; z spans the clip planes).
    Bounds viewBounds() const;
    /// Whether the camera draws objects of `layer`.
    bool DrawsLayer(int layer) const { return (m_cullingMask.value >> (layer & 31)) & 1u; }

    /// Orders cameras for drawing: depth, then activation order.
    static std::vector<Camera*> DrawOrder();

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    float m_orthographicSize = 5;
    bool m_orthographic = true;
    float m_aspectOverride = 0;
    float m_depth = 0;
    Color m_background{49 / 255.f, 77 / 255.f, 121 / 255.f, 1};
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    LayerMask m_cullingMask{0xFFFFFFFFu};
    Rect m_rect{0, 0, 1, 1};
    float m_near = 0.3f;
    float m_far = 1000.f;
    std::uint64_t m_activation = 0;
    std::optional<Matrix4x4> m_projection;
};

ENGINE_ENUM_NAMES(CameraClearFlags, {CameraClearFlags::SolidColor, "SolidColor"},
                  {CameraClearFlags::Depth, "Depth"}, {CameraClearFlags::Nothing, "Nothing"});

} // namespace engine
