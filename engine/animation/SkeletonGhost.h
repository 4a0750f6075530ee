#pragma once
// A fading trail behind a SkeletonAnimation: while ghostingEnabled, every spawnInterval seconds it copies the
// skeleton's visible parts (sprite, world pose, colour) into a ghost object that fades out at fadeSpeed alpha
// per second and is then destroyed. At most maximumGhosts live at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

class GameObject;

class SkeletonGhost : public Behaviour {
public:
    bool ghostingEnabled = false;
    float spawnInterval = 1.f / 30.f;
    int maximumGhosts = 10;
    float fadeSpeed = 5;
    Color color{1, 1, 1, 0.5f};

    /// Ghost objects alive now.
    int ghostCount() const;
    /// Advances the trail by `dt` seconds (the animation pass calls this).
    void Advance(float dt);
    static void UpdateAll();

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;
    void OnDestroy() override;

private:
    struct Ghost {
        Ref<GameObject> object;
        float alpha = 1;
    };
    void spawn();
    std::vector<Ghost> m_ghosts;
    float m_sinceSpawn = 0;
};

} // namespace engine
