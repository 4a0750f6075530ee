/*
 * Tracks the active cameras and converts points between world, viewport and screen space. The
 * activation hooks put a camera into the shared list or take it out, and main, allCameras and
 * DrawOrder read from that list. The conversions meet in viewport space: world points go through
 * the pose and projection gathered by viewOf, screen points through the pixel rectangle, and the
 * world-to-screen pair chains the two. Screen's size therefore affects the pixel rectangle and,
 * unless overridden, the aspect and projection.
 */
#include "engine/render/Camera.h"

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

namespace {
ActiveList<Camera> s_cameras; // active and enabled, in activation order
std::uint64_t s_activations = 0;
const bool s_reset = StaticReset::Register([] {
    s_cameras.Clear();
    s_activations = 0;
});

struct View {
    Vector3 pos, right, up, fwd;
    Matrix4x4 p;
};

// Gathers the pose and projection once per conversion. A camera without a transform gets a
// default-constructed position and rotation instead of a null access.
View viewOf(const Camera& c) {
    View v;
    Transform* t = c.transform();
    Quaternion q = t ? t->rotation() : Quaternion();
    v.pos = t ? t->position() : Vector3();
    v.right = q * Vector3::right();
    v.up = q * Vector3::up();
    v.fwd = q * Vector3::forward();
    v.p = c.projectionMatrix();
    return v;
}
} // namespace

Camera::Camera() {
    (void)s_reset;
}

Camera::~Camera() {
    // The list stores plain pointers, so a camera still in it after this point would be left
    // dangling.
    s_cameras.Remove(this);
}

void Camera::OnEngineActivated() {
    // A repeated activation keeps the camera's place in the list and its number.
    if (s_cameras.Contains(this)) return;
    m_activation = ++s_activations;
    s_cameras.Add(this);
}

void Camera::OnEngineDeactivated() {
    s_cameras.Remove(this);
}

Camera* Camera::main() {
    const std::vector<Camera*> cameras = s_cameras.items();
    // The tag gets a full pass before names are looked at, so a tagged camera late in the list
    // still wins over an earlier one named "Main Camera".
    for (Camera* c : cameras)
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    for (Camera* c : cameras)
        if (c->gameObject() && c->gameObject()->name() == "Main Camera") return c;
    return s_cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
    return s_cameras.items();
}
int Camera::allCamerasCount() {
    return static_cast<int>(s_cameras.size());
}

std::vector<Camera*> Camera::DrawOrder() {
    std::vector<Camera*> out = s_cameras.items();
    // The list is in activation order and a stable sort keeps it for equal depths: cameras A, B, C
    // with depths 1, 0, 1 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->m_depth < b->m_depth; });
    return out;
}

Rect Camera::pixelRect() const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return {m_rect.x * sw, m_rect.y * sh, m_rect.width * sw, m_rect.height * sh};
}

int Camera::pixelWidth() const {
    // Adding 0.5 before the cut rounds to the nearest pixel: a third of 1280 is 426.67 and gives
    // 427.
    return static_cast<int>(pixelRect().width + 0.5f);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height + 0.5f);
}

float Camera::aspect() const {
    // Zero is the "not set" mark that ResetAspect writes, so a zero or negative override falls
    // through to the pixel rectangle. A rectangle without height gives 1 instead of a division by
    // zero.
    if (m_aspectOverride > 0) return m_aspectOverride;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (m_projection) return *m_projection;
    // Size 5 on a full 1280 by 720 screen has aspect 1.78, so halfW is about 8.89 and the view
    // spans 17.8 by 10 world units.
    const float halfH = m_orthographicSize, halfW = halfH * aspect();
    return Matrix4x4::Ortho(-halfW, halfW, -halfH, halfH, m_near, m_far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    View v = viewOf(*this);
    Vector3 d = world - v.pos;
    // Dot products with the camera's axes give the point in camera space; lz goes out unprojected
    // as the distance in front.
    float lx = Vector3::Dot(d, v.right), ly = Vector3::Dot(d, v.up), lz = Vector3::Dot(d, v.fwd);
    const Matrix4x4& p = v.p;
    float cx = p(0, 0) * lx + p(0, 1) * ly + p(0, 3), cy = p(1, 0) * lx + p(1, 1) * ly + p(1, 3);
    // Maps the projection's -1..1 range to 0..1. With size 5 and no override, a point 5 units
    // above the centre has cy = 1 and lands at viewport y = 1.
    return {cx * 0.5f + 0.5f, cy * 0.5f + 0.5f, lz};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    View v = viewOf(*this);
    const Matrix4x4& p = v.p;
    // Solves the projection's x/y part for the view-space point; a flat projection gives the centre.
    float cx = (vp.x - 0.5f) * 2 - p(0, 3), cy = (vp.y - 0.5f) * 2 - p(1, 3);
    // Inverts the 2x2 part by Cramer's rule, undoing WorldToViewportPoint. With size 5, viewport y
    // = 1 gives cy = 1 and, through p(1, 1) = 0.2, ly = 5.
    float det = p(0, 0) * p(1, 1) - p(0, 1) * p(1, 0);
    float lx = 0, ly = 0;
    if (det != 0) {
        lx = (p(1, 1) * cx - p(0, 1) * cy) / det;
        ly = (p(0, 0) * cy - p(1, 0) * cx) / det;
    }
    return v.pos + v.right * lx + v.up * ly + v.fwd * vp.z;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An axis without extent answers 0 rather than dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    View v = viewOf(*this);
    // The rays of one camera are parallel: the viewport point moves the origin across the near
    // plane, while the direction stays the forward axis.
    return Ray(ViewportToWorldPoint({vp.x, vp.y, m_near}), v.fwd);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Bounds Camera::viewBounds() const {
    Bounds b;
    bool first = true;
    for (Vector3 vp : {Vector3{0, 0, m_near}, Vector3{1, 0, m_near}, Vector3{0, 1, m_near},
                       Vector3{1, 1, m_near}, Vector3{0, 0, m_far}, Vector3{1, 1, m_far}}) {
        Vector3 w = ViewportToWorldPoint(vp);
        // The first corner starts the box, so nothing of the default-constructed Bounds ends up in
        // the result.
        if (first)
            b = Bounds(w, {});
        else
            b.Encapsulate(w);
        first = false;
    }
    return b;
}

} // namespace engine
