#include "game/toolkit/RegisterToolkitTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/toolkit/ColorLimit.h"
#include "game/toolkit/TransformItem.h"

void RegisterToolkitTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<ColorLimit>("ColorLimit")
        .Base<engine::Behaviour>()
        .Field("colorLimit", &ColorLimit::colorLimit)
        .Field("staticColor", &ColorLimit::staticColor);
    TypeRegistry::Component<TransformItem>("TransformItem")
        .Base<engine::Behaviour>()
        .Field("isInMoveNow", &TransformItem::isInMoveNow)
        .Field("isInScaleNow", &TransformItem::isInScaleNow)
        .Field("isInRotateNow", &TransformItem::isInRotateNow)
        .Method("StopMover", &TransformItem::StopMover)
        .Method("StopRotator", &TransformItem::StopRotator)
        .Method("StopScale", &TransformItem::StopScale)
        .Method("StopColorLerp", &TransformItem::StopColorLerp);
}
