#include "levels/playground/Box3DController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/GetScreen.h"

void Box3DController::FixedUpdate() {
    if (!(transform()->position().x < KWB::GetScreen::left() - 3)) return;
    engine::GameObject* root = engine::GameObject::FindWithTag("MainPool");
    if (!root) return;
    transform()->SetParent(root->transform());
    gameObject()->SetActive(false);
}
