#pragma once
// A tappable sprite item: a finger going down whose camera ray first hits this object's 3D collider (on
// `LayerMask`) raises TappedObject with the item's name, until the item has won. It also has a few
// show-off animations.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Finger.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <string>

class ItemScr : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void(std::string, ItemScr*)>;
    static engine::Event<std::string, ItemScr*> TappedObject;

    engine::Ref<engine::SpriteRenderer> Rend;
    bool winner = false;
    /// Every layer but 2.
    engine::LayerMask LayerMask{~(1u << 2)};
    std::string Name = "777";
    engine::Ref<engine::GameObject> Finger;
    bool isFingerShown = false;

    engine::Transform* GetTransform() const { return transform(); }
    /// Shows the sprite and takes its name.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    /// Fades out over 0.5 s, then shows the sprite at the local origin, scaled 1.5, and fades back in.
    void ChangeTo(std::shared_ptr<engine::Sprite> sprite);
    /// Shows the hint finger for 1.5 s of game time (not restarted while it shows).
    void ShowFinger();
    /// Marks the item won; rises by 2 over `time` while turning a full turn and bouncing to scale 2.
    void Winner(float time);
    void OnFingerDown(engine::gestures::Finger& finger);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
