#pragma once
// The fixed clock with the game state and an orthographic main camera (size 7, 16:9) at z −10, as the
// level and fight scenes have them.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "game/flow/C_Game_Controller.h"

namespace game_test {

class GameStateFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game = engine::GameObject::Create("State")->AddComponent<C_Game_Controller>();
        engine::GameObject* c = engine::GameObject::Create("Main Camera");
        c->tag("MainCamera");
        c->transform()->position({0, 0, -10});
        cam = c->AddComponent<engine::Camera>();
        cam->orthographic(true);
        cam->orthographicSize(7);
        cam->aspect(16.f / 9.f);
        Step();
    }

    C_Game_Controller* game = nullptr;
    engine::Camera* cam = nullptr;
};

} // namespace game_test
