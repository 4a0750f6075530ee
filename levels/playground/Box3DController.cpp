#include "levels/playground/Box3DController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/ui/GetScreen.h"

void Box3DController::FixedUpdate() {
    if (!(transform()->position().x < KWB::GetScreen::left() - 3)) return;
    engine::GameObject* root = engine::GameObject::FindWithTag("MainPool");
    if (!root) return;
    transform()->SetParent(root->transform());
    // The hero switches off the collider of an obstacle it hits; the copy the pool hands out again collides.
    for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true))
        c->enabled(true);
    gameObject()->SetActive(false);
}
