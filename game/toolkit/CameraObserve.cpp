/*
 * Moves the camera from LateUpdate, where `_beginPressViewportPos` acts as the state: empty means
 * no press is being followed, set means a drag is under way or has just been released. A held
 * pointer first records a press and then drags, the release frame measures the flick, and later
 * frames coast on it. Every move goes through PlaceAt, which clamps to the borders that
 * CalculateBorders last worked out.
 */
#include "game/toolkit/CameraObserve.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

engine::Ref<CameraObserve> CameraObserve::instance;

namespace {

const bool kReset = engine::StaticReset::Register([] { CameraObserve::instance.reset(); });

engine::Vector2 PointerScreen() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}

} // namespace

void CameraObserve::Awake() {
    instance = this;
    if (const engine::SpriteRenderer* area = Borders.get()) defAreaScale = area->transform()->localScale();
}

void CameraObserve::Start() {
    _camera = GetComponent<engine::Camera>();
    if (!_camera) engine::Log::Warning("CameraObserve: no camera on " + name());
    CalculateBorders();
    // Recording a press here means that, with no button held, the first LateUpdate takes the
    // release branch and so brings the camera inside the borders.
    RecordPress();
}

void CameraObserve::EnableDisable(bool enable) {
    enabled(enable);
    // A press kept from before would be taken as a drag or a release on the next LateUpdate and
    // move the camera from an outdated point.
    if (enable) _beginPressViewportPos.reset();
}

bool CameraObserve::IsPointerOverUIObject() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(PointerScreen(), hits);
    return !hits.empty();
}

void CameraObserve::CalculateBorders() {
    const engine::SpriteRenderer* area = Borders.get();
    const engine::Camera* camera = _camera.get();
    if (!area || !camera) return;
    const engine::Bounds b = area->bounds();
    const engine::Vector3 s = b.size(), c = b.center;
    const engine::Vector2 v{2 * camera->aspect() * camera->orthographicSize(),
                            2 * camera->orthographicSize()};
    // These limit the camera's centre, so half the view is taken off each side. A sprite 20 wide
    // centred on 0, a view 10 wide and offsets of 2 give x from -10 + 5 + 2 = -3 to 3.
    _minBorders = {c.x - s.x / 2 + v.x / 2 + LeftOffset, c.y - s.y / 2 + v.y / 2 + DownOffset};
    _maxBorders = {c.x + s.x / 2 - v.x / 2 - RightOffset, c.y + s.y / 2 - v.y / 2 - UpOffset};
}

engine::Vector2 CameraObserve::PointerWorld() const {
    const engine::Vector3 w = _camera->ScreenToWorldPoint(engine::Input::mousePosition());
    return {w.x, w.y};
}

engine::Vector2 CameraObserve::PointerViewport() const {
    const engine::Vector3 v = _camera->ScreenToViewportPoint(engine::Input::mousePosition());
    return {v.x, v.y};
}

void CameraObserve::RecordPress() {
    if (!_camera) return;
    _beginPressViewportPos = PointerViewport();
    _beginPressWordPos = PointerWorld();
    _timeStartSwipe = engine::Time::time();
}

void CameraObserve::PlaceAt(float x, float y) {
    engine::Transform* t = transform();
    const float cy = onlyXScroll ? t->position().y : engine::Mathf::Clamp(y, _minBorders.y, _maxBorders.y);
    t->position({engine::Mathf::Clamp(x, _minBorders.x, _maxBorders.x), cy, -10});
}

void CameraObserve::LateUpdate() {
    if (!_camera) return;
    if (engine::SpriteRenderer* area = Borders.get(); area && area->transform()->hasChanged()) {
        // Clearing the flag makes the next recalculation wait for another change of the sprite's
        // transform. A change of the camera's size alone does not lead here.
        area->transform()->hasChanged(false);
        CalculateBorders();
    }
    const engine::Vector3 at = transform()->position();
    if (engine::Input::GetMouseButton(0)) {
        // The recorded press survives this return, so a drag crossing the interface pauses and
        // then resumes. A press begun over the interface is recorded only once the pointer has
        // left it.
        if (IsPointerOverUIObject()) return;
        if (!_beginPressViewportPos) {
            RecordPress();
            return;
        }
        // The pressed point stays fixed in the world while the pointer is projected through the
        // camera's present place. If x 3 was grabbed and the pointer is now over x 5, d.x is -2,
        // and moving the camera by that puts 3 back under the pointer.
        const engine::Vector2 d = _beginPressWordPos - PointerWorld();
        if (d.magnitude() <= 0.01f) return;
        IsScrollingNow = true;
        _swipeWord = d;
        PlaceAt(at.x + d.x, at.y + d.y);
        return;
    }
    if (_beginPressViewportPos) {
        const engine::Vector2 d = _beginPressWordPos - PointerWorld();
        _swipeWord = d;
        PlaceAt(at.x + d.x, at.y + d.y);
        const engine::Vector2 v = *_beginPressViewportPos - PointerViewport();
        const float t = engine::Time::time() - _timeStartSwipe;
        // Speed comes from viewport distance, so it does not depend on zoom: 0.3 of the view in
        // 0.15 s gives 0.3 / 0.15 * 2 = 4. Short or slow gestures give 0, and the test on t also
        // prevents a division by zero.
        _acceleration = (v.magnitude() < 0.1f || t > 0.25f || t <= 0) ? 0.f : v.magnitude() / t * 2;
        _swipeDirection = v.normalized();
        _beginPressViewportPos.reset();
        IsScrollingNow = false;
        return;
    }
    if (UseInirtia && _acceleration > 0.2f) {
        const engine::Vector2 step = _swipeDirection * _acceleration * engine::Time::deltaTime();
        // With the default factor 0.8 a speed of 4 falls to 3.2, then 2.56, and coasting ends once
        // it is no longer above 0.2.
        _acceleration *= InertiaReduse;
        PlaceAt(at.x + step.x, at.y + step.y);
    }
}
