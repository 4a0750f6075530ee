/*
 * Picks an orthographic size from the screen's aspect and the active scene's name, once, in Awake.
 */
#include "game/menus/C_CamTransformTo3x4.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

std::optional<float> C_CamTransformTo3x4::SizeFor(int aspect, std::string_view scene) {
    // The bands absorb truncation: 4:3 gives 133, and 16:10 fits whether it comes out as 159 or
    // 160. 16:9 gives 177 and changes nothing.
    if (aspect >= 131 && aspect <= 139) {
        if (scene == "AllFight") return 11.f;
        if (scene == "DressUp") return 9.f;
        return 7.f;
    }
    if (aspect >= 156 && aspect <= 164 && scene == "AllFight") return 10.f;
    return std::nullopt;
}

void C_CamTransformTo3x4::Awake() {
    auto* cam = engine::Camera::main();
    if (!cam) return;
    aspectRatio = static_cast<int>(cam->aspect() * 100);
    if (auto size = SizeFor(aspectRatio, engine::SceneManager::GetActiveScene().name()))
        cam->orthographicSize(*size);
}
