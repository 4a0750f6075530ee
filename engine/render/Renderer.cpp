#include "engine/render/Renderer.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*> s_registry;
std::uint64_t s_serial = 0;
// Serials count from one in every engine start, so a run's emitters get the same streams (ParticleSystem).
const bool s_reset = StaticReset::Register([] { s_serial = 0; });
} // namespace

Renderer::Renderer() {
    (void)s_reset;
    m_serial = ++s_serial;
    m_index = s_registry.size();
    s_registry.push_back(this);
}

Renderer::~Renderer() {
    // Swap-remove from the registry.
    if (m_index < s_registry.size() && s_registry[m_index] == this) {
        s_registry[m_index] = s_registry.back();
        s_registry[m_index]->m_index = m_index;
        s_registry.pop_back();
    }
}

const std::vector<Renderer*>& Renderer::registry() {
    return s_registry;
}

void Renderer::sortingLayerName(const std::string& name) {
    m_sortingLayer = name;
    m_layerGeneration = 0;
}

int Renderer::sortingLayerIndex() const {
    if (m_layerGeneration != SortingLayer::generation()) {
        m_layerIndex = SortingLayer::IndexOf(m_sortingLayer);
        m_layerGeneration = SortingLayer::generation();
    }
    return m_layerIndex;
}

Bounds Renderer::bounds() const {
    Transform* t = transform();
    return Bounds(t ? t->position() : Vector3(), {});
}

RenderView RenderView::For(const Camera& camera, RenderDevice& device) {
    RenderView v;
    v.device = &device;
    v.camera = &camera;
    Transform* t = camera.transform();
    Quaternion q = t ? t->rotation() : Quaternion();
    Vector3 p = t ? t->position() : Vector3();
    Vector3 right = q * Vector3::right(), up = q * Vector3::up();
    float halfH = camera.orthographicSize();
    float halfW = halfH * camera.aspect();
    Rect px = camera.pixelRect();
    float sh = static_cast<float>(device.height());
    // viewport u = dot(w - p, right) / (2 halfW) + 0.5; device x = px.x + u * px.w
    float kx = halfW > 0 ? px.width / (2 * halfW) : 0;
    float ky = halfH > 0 ? px.height / (2 * halfH) : 0;
    float ox = px.x + 0.5f * px.width, oy = px.y + 0.5f * px.height; // screen centre, y up
    float pr = Vector3::Dot(p, right), pu = Vector3::Dot(p, up);
    v.m[0] = kx * right.x;
    v.m[1] = kx * right.y;
    v.m[2] = ox - kx * pr;
    // device y = sh - screen y
    v.m[3] = -ky * up.x;
    v.m[4] = -ky * up.y;
    v.m[5] = sh - (oy - ky * pu);
    v.pixelsPerUnit = ky;
    return v;
}

} // namespace engine
