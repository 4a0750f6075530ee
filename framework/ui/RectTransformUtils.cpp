/*
 * Recentres a widget's pivot without moving it on screen, by working out how far the pivot travels
 * and adding that to the anchored position.
 */
#include "framework/ui/RectTransformUtils.h"

#include "engine/ui/RectTransform.h"

namespace KWB {

void RectTransformUtils::CenterPivot(engine::RectTransform* rt) {
    if (!rt) return;
    const engine::Vector2 p = rt->pivot();
    rt->pivot({0.5f, 0.5f});
    const engine::Vector3 scale = rt->localScale();
    const engine::Vector2 size = rt->sizeDelta();
    // From pivot (0, 0) with size 100 by 40 and scale (2, 1), the shift is (0.5 * 100 * 2, 0.5 *
    // 40 * 1) = (100, 20). The old pivot had to be read before it was overwritten.
    const engine::Vector2 shift = MultiplyV2({engine::Vector2{0.5f, 0.5f} - p, size, {scale.x, scale.y}});
    rt->anchoredPosition(rt->anchoredPosition() + shift);
}

engine::Vector2 RectTransformUtils::MultiplyV2(const std::vector<engine::Vector2>& items) {
    engine::Vector2 r{1, 1};
    for (const engine::Vector2& v : items)
        r = {r.x * v.x, r.y * v.y};
    return r;
}

} // namespace KWB
