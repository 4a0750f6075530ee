#pragma once
// The game's own dress scenes, opened for a chosen hero, with the pieces' pointer handlers called directly
// in the order the event system calls them.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/PointerEventData.h"
#include "framework/localization/InitLocalization.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"
#include "game/flow/C_Game_Controller.h"

#include <gtest/gtest.h>

#include <string>

class DressFixture : public engine::testing::EngineFixture {
protected:
    /// A fresh visit of `scene` with `hero` chosen.
    void Open(const std::string& scene, Heroes hero) {
        for (int i = 0; i < 600 && KWB::SceneLoaderBase::IsLoadingLevel(); ++i)
            Step();
        if (!m_localized) {
            // The sounds by name and the loader hearing the ads, as after the first scene of a whole run.
            KWB::Localization::InitLocalization::Init();
            KWB::SceneManagement::ServiceCalls::SubscribeAdsClosed(
                &KWB::SceneManagement::SceneLoaderBase::ContinueLaodSceneAfterOffers);
            m_localized = true;
        }
        engine::SceneManager::LoadScene(scene);
        Step(2);
        ASSERT_NE(C_Game_Controller::Instance(), nullptr);
        C_Game_Controller::Instance()->currentHero = hero;
        engine::SceneManager::LoadScene(scene);
        Step(2);
    }
    static engine::GameObject* Get(const std::string& path) {
        auto slash = path.find('/');
        engine::GameObject* root = nullptr;
        for (auto* g : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (!root && g->name() == path.substr(0, slash)) root = g;
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    template <class T> static T* Comp(const std::string& path) {
        engine::GameObject* g = Get(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    static bool Shown(const std::string& path) {
        auto* r = Comp<engine::SpriteRenderer>(path);
        return r && r->enabled() && r->gameObject()->activeInHierarchy();
    }
    /// A pointer at the world point (x, y) of the main camera.
    static engine::PointerEventData At(float x, float y) {
        engine::PointerEventData e;
        engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        e.position = {p.x, p.y};
        return e;
    }

    engine::PointerEventData pointer;

private:
    bool m_localized = false;
};
