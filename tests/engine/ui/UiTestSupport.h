#pragma once
// Shared set-up of the UI tests: a fresh engine with a recording (or offscreen) device, helpers that build
// canvases and rectangles, and pointer input fed through engine::Input.
#include "engine/backend/headless/OffscreenRenderDevice.h"
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InstallImageDecoder();
    }

    NullRenderDevice& useNull(int w = 400, int h = 300) {
        auto d = std::make_shared<NullRenderDevice>(w, h);
        Graphics::SetDevice(d);
        m_null = d;
        return *d;
    }

    Canvas* makeCanvas(const std::string& name = "Canvas", int order = 0) {
        GameObject* g = GameObject::Create(name, true);
        auto* c = g->AddComponent<Canvas>();
        c->sortingOrder(order);
        g->AddComponent<GraphicRaycaster>();
        return c;
    }

    static RectTransform* rectOf(GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }

    /// A child rectangle with the given anchors, pivot, position and size.
    RectTransform* makeRect(const std::string& name, Transform* parent, Vector2 anchorMin = {0.5f, 0.5f},
                            Vector2 anchorMax = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f}, Vector2 pos = {},
                            Vector2 size = {100, 100}) {
        GameObject* g = GameObject::Create(name, parent, true);
        RectTransform* rt = rectOf(g);
        rt->anchorMin(anchorMin);
        rt->anchorMax(anchorMax);
        rt->pivot(pivot);
        rt->anchoredPosition(pos);
        rt->sizeDelta(size);
        return rt;
    }

    Image* makeImage(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                     Color c = Color::white()) {
        RectTransform* rt = makeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->color(c);
        return img;
    }

    EventSystem* makeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    /// Screen rectangle (pixels, y up) of a rectangle after layout.
    static Rect screenRect(RectTransform* rt) {
        std::array<Vector3, 4> c;
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

    // Pointer input (screen pixels, y up); each call runs one frame.
    void moveTo(Vector2 p) {
        Input::FeedMousePosition(p);
        Step();
    }
    void press(Vector2 p) {
        Input::FeedMousePosition(p);
        Input::FeedMouseButton(0, true);
        Step();
    }
    void release(Vector2 p) {
        Input::FeedMousePosition(p);
        Input::FeedMouseButton(0, false);
        Step();
    }
    void tap(Vector2 p) {
        press(p);
        release(p);
    }
    /// Press at a, move to b in `steps` frames, release at b.
    void drag(Vector2 a, Vector2 b, int steps = 5) {
        press(a);
        for (int i = 1; i <= steps; ++i)
            moveTo(a + (b - a) * (static_cast<float>(i) / steps));
        release(b);
    }

    std::shared_ptr<NullRenderDevice> m_null;
};

} // namespace engine::testing
