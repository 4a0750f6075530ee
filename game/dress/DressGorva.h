#pragma once
// Shows a hero's costume sprites on Gorva on that hero's costume event of C_LevelControllerOff.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

class DressGorva : public engine::Behaviour {
public:
    using Sprites = std::vector<engine::Ref<engine::SpriteRenderer>>;
    Sprites ironElements, hulkElements, spiderElements, batElements, superElements;

    /// Hides every costume sprite; no code calls it.
    void DectivateCostum();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Show(Sprites& list, bool on);
    void ShowIron() { Show(ironElements, true); }
    void ShowHulk() { Show(hulkElements, true); }
    void ShowSpider() { Show(spiderElements, true); }
    void ShowBat() { Show(batElements, true); }
    void ShowSuper() { Show(superElements, true); }
    void Bind(bool on);
};
