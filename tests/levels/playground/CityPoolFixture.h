#pragma once
// A fixture for pooled city objects: declares pools of templates, hands copies out, and touches, taps and
// counts them.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "game/data/PoolManager.h"

#include <functional>
#include <string>
#include <vector>

class CityPoolFixture : public engine::testing::EngineFixture {
protected:
    /// Declares a pool of `count` copies of a template (a pool object with a still body) made by `fill`.
    void Declare(const std::string& name, int count, const std::function<void(engine::GameObject*)>& fill) {
        engine::GameObject* t = engine::GameObject::Create(name);
        t->SetActive(false);
        t->AddComponent<PoolObject>();
        t->AddComponent<engine::Rigidbody2D>()->gravityScale(0);
        if (fill) fill(t);
        PoolManager::PoolPart part;
        part.name = name;
        part.prefab = t->GetComponent<PoolObject>();
        part.count = count;
        parts.push_back(part);
    }
    void Build() { PoolManager::Initialize(parts); }
    template <class T> T* Take(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject* g = PoolManager::GetObject(name, at);
        return g ? g->GetComponent<T>() : nullptr;
    }
    /// A collision of `who` with `other`.
    template <class T> static void Touch(T* who, engine::GameObject* other) {
        engine::Collision2D c;
        c.gameObject = other;
        c.transform = other->transform();
        who->OnCollisionEnter2D(c);
    }
    static void Tap(engine::IPointerDownHandler* h) {
        engine::PointerEventData e;
        h->OnPointerDown(e);
    }
    /// The active copies of a pool.
    static int Out(const std::string& name) {
        int n = 0;
        for (auto& p : *PoolManager::pools())
            if (p.name == name && p.ferula)
                for (auto& o : p.ferula->objects)
                    if (o && o->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
    std::vector<PoolManager::PoolPart> parts;
};
