#pragma once
// Drags the orthographic camera of its object with the primary pointer inside the world bounds of the
// `Borders` sprite (less the offsets), so the grabbed world point stays under the finger; a quick release
// flicks the camera on, slowing by `InertiaReduse` each frame. The camera always sits at depth -10. Presses
// over interface elements are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

#include <optional>

namespace engine {
class Camera;
}

class CameraObserve : public engine::Behaviour {
public:
    static engine::Ref<CameraObserve> instance;

    engine::Ref<engine::SpriteRenderer> Borders;
    bool UseInirtia = true;
    float InertiaReduse = 0.8f;
    float LeftOffset = 2, RightOffset = 2, UpOffset = 2, DownOffset = 2;
    engine::Vector2 _minBorders, _maxBorders;
    engine::Ref<engine::Camera> _camera;
    engine::Vector2 _beginPressWordPos;
    engine::Vector2 _swipeWord;
    std::optional<engine::Vector2> _beginPressViewportPos;
    float _timeStartSwipe = -1;
    engine::Vector2 _swipeDirection;
    float _acceleration = 0;
    bool IsScrollingNow = false;
    bool onlyXScroll = false;
    engine::Vector3 defAreaScale;

    /// Enables or disables the component; enabling forgets any recorded press.
    void EnableDisable(bool enable);
    /// Whether an interface raycast at the pointer hits anything.
    static bool IsPointerOverUIObject();
    void CalculateBorders();

    void LateUpdate() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void RecordPress();
    void PlaceAt(float x, float y);
    /// The pointer's world (x, y) through the camera where it stands now.
    engine::Vector2 PointerWorld() const;
    engine::Vector2 PointerViewport() const;
};
