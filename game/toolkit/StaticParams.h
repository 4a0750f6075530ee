#pragma once
// The static side of the motion toolkit. The routines are returned unstarted: the caller starts them on a
// host of its choice. The motion routines start a TransformItem motion on `from` (adding the item when
// missing) and end once that motion has arrived, so motions chain; the colour fades run on the caller's
// host. A motion stopped or replaced on the item keeps its busy flag, so its waiting routine waits on.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

namespace Fennrow {

enum class GameDifficulty { easy, hard };
enum class WalkDirection { left, right, none, inverse };

class StaticParams {
public:
    static GameDifficulty currentGameDifficulty;
    static bool isSound;
    static bool isMusic;

    static engine::Routine MoveToCorrectPlace(engine::Transform* from, engine::Transform* to, float speed);
    static engine::Routine MoveToCorrectPlaceTowards(engine::Transform* from, engine::Transform* to,
                                                     float speed);
    static engine::Routine Rotate(engine::Transform* from, engine::Transform* to, float speed);
    static engine::Routine Rotate(engine::Transform* from, engine::Vector3 to, float speed);
    static engine::Routine Scale(engine::Transform* from, engine::Vector3 to, float speed);
    static engine::Routine Scale(engine::Transform* from, engine::Transform* to, float speed);

    /// Alpha fades of go's sprites, capped per sprite by its ColorLimit (which may also fix its colour). The
    /// float overload logs when there is no sprite; the int one ends silently.
    static engine::Routine LerpColor(engine::GameObject* go, int colorTarget_a, float speed);
    static engine::Routine LerpColor(engine::GameObject* go, float colorTarget_a, float speed);
    /// Colour fade of go's sprites, as TransformItem::LerpColor.
    static engine::Routine LerpColor(engine::GameObject* go, engine::Color col, float speed);
    /// Alpha fade of go's interface pictures and texts.
    static engine::Routine LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed);
    /// The same; a picture named in `exclusions` follows only while the alpha is below its bound.
    static engine::Routine LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed,
                                       std::map<std::string, float, std::less<>> exclusions);

    /// Every sprite renderer of the transform and its descendants (inactive ones too) takes the sorting
    /// layer.
    static void SetLayer(engine::Transform* transform, const std::string& layer);
    /// Pictures, sprites and texts of go take the alpha at once (keeping their colour).
    static void SetColor(engine::GameObject* go, float colorTarget_a);
    /// Pictures, texts and sprites of go take the colour at once.
    static void SetColor(engine::GameObject* go, engine::Color targetCol);
    /// A copy of "Effects/EffectsFireworks" at the screen's centre, 10 units in front of the main camera.
    static void PushEffectFireworks();
    /// 0 .. max - 1 in a random order (empty, with a log line, for a negative max).
    static std::vector<int> GenerateRandomMas(int max);
    static int GetNumberFromName(std::string_view itemName);
    /// Whether the current state of the animator's first layer has that name.
    static bool CkeckIsThisAnimPlaying(const engine::Animator* animator, std::string_view animationName);
};

} // namespace Fennrow
