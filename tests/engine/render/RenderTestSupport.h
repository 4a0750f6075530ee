#pragma once
// Shared set-up of the render tests: a fresh engine with an offscreen or recording device of 200 x 100 pixels
// and a camera of orthographic size 1 at the origin (50 pixels per world unit, 4 x 2 units in view).
#include "engine/backend/headless/OffscreenRenderDevice.h"
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InstallImageDecoder();
    }

    /// Installs a 200 x 100 offscreen device.
    void useOffscreen(int w = 200, int h = 100) { ASSERT_TRUE(InstallOffscreenRenderer(w, h)); }
    /// Installs a recording device and answers it.
    NullRenderDevice& useNull(int w = 200, int h = 100) {
        auto d = std::make_shared<NullRenderDevice>(w, h);
        Graphics::SetDevice(d);
        m_null = d;
        return *d;
    }

    Camera* makeCamera(const std::string& name = "Main Camera", Vector3 pos = {0, 0, -10}, float size = 1) {
        GameObject* g = GameObject::Create(name);
        g->transform()->position(pos);
        auto* c = g->AddComponent<Camera>();
        c->orthographicSize(size);
        c->backgroundColor(Color(0, 0, 0, 1));
        return c;
    }

    static std::shared_ptr<Sprite> solidSprite(const std::string& name, std::uint8_t r, std::uint8_t g,
                                               std::uint8_t b, Vector2 pivot = {0.5f, 0.5f}, int size = 100) {
        return Sprite::Create(Texture2D::Solid(name, size, size, r, g, b), {}, pivot);
    }

    SpriteRenderer* makeSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 pos = {},
                               const std::string& layer = "Default", int order = 0) {
        GameObject* g = GameObject::Create(name);
        g->transform()->position(pos);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite(std::move(sprite));
        r->sortingLayerName(layer);
        r->sortingOrder(order);
        return r;
    }

    /// RGB of a device pixel after the last frame.
    std::array<int, 3> pixel(int x, int y) {
        std::vector<std::uint8_t> px;
        EXPECT_TRUE(Graphics::device().ReadPixels(px));
        int w = Graphics::device().width();
        if (px.empty()) return {-1, -1, -1};
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }

    std::shared_ptr<NullRenderDevice> m_null;
};

inline bool near(std::array<int, 3> a, std::array<int, 3> b, int tol = 3) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tol) return false;
    return true;
}

} // namespace engine::testing
