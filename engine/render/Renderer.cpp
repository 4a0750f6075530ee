#include "engine/render/Renderer.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/SortingLayer.h"

#include <cmath>
#include <cstdint>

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
    leaveRegistry();
}

void Renderer::OnEngineDestroyed() {
    leaveRegistry();
}

void Renderer::leaveRegistry() {
    // Swap-remove from the registry.
    if (m_index < s_registry.size() && s_registry[m_index] == this) {
        s_registry[m_index] = s_registry.back();
        s_registry[m_index]->m_index = m_index;
        s_registry.pop_back();
    }
    m_index = SIZE_MAX;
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
    const Matrix4x4 pm = camera.projectionMatrix();
    Rect px = camera.pixelRect();
    float sh = static_cast<float>(device.height());
    // view (lx, ly) = (dot(w - p, right), dot(w - p, up)); clip = the projection's x/y rows of (lx, ly, 1);
    // screen = centre + clip * half the viewport; device y = sh - screen y.
    float a = 0.5f * px.width, b = 0.5f * px.height;
    float ox = px.x + a, oy = px.y + b; // screen centre, y up
    float pr = Vector3::Dot(p, right), pu = Vector3::Dot(p, up);
    auto row = [&](int r, float* out) {
        out[0] = pm(r, 0) * right.x + pm(r, 1) * up.x;
        out[1] = pm(r, 0) * right.y + pm(r, 1) * up.y;
        out[2] = pm(r, 3) - pm(r, 0) * pr - pm(r, 1) * pu;
    };
    float rx[3], ry[3];
    row(0, rx);
    row(1, ry);
    v.m[0] = a * rx[0];
    v.m[1] = a * rx[1];
    v.m[2] = ox + a * rx[2];
    v.m[3] = -b * ry[0];
    v.m[4] = -b * ry[1];
    v.m[5] = sh - (oy + b * ry[2]);
    v.pixelsPerUnit = std::abs(b * pm(1, 1));
    return v;
}

} // namespace engine
