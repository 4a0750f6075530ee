#include "framework/ui/CanvasConstructor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#if __has_include("engine/ui/GraphicRaycaster.h")
#include "engine/ui/GraphicRaycaster.h"
#define KWB_HAS_GRAPHIC_RAYCASTER 1
#endif

namespace KWB {

engine::Canvas* CanvasConstructor::CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                                engine::RectTransform*& rectTransform) {
    engine::GameObject* go = engine::GameObject::Create(nameObj, true);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode(renderMode);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->screenMatchMode(engine::ScreenMatchMode::Expand);
#ifdef KWB_HAS_GRAPHIC_RAYCASTER
    go->AddComponent<engine::GraphicRaycaster>();
#endif
    rectTransform = dynamic_cast<engine::RectTransform*>(go->transform());
    return canvas;
}

engine::RectTransform* CanvasConstructor::CreateCanvas(const std::string& nameObj,
                                                       engine::RenderMode renderMode, int sortingOrder) {
    engine::RectTransform* rect = nullptr;
    engine::Canvas* canvas = CreateCanvas(nameObj, renderMode, rect);
    canvas->sortingOrder(sortingOrder);
    return rect;
}

} // namespace KWB
