/*
 * Lays out child rectangles one after another along the main axis given by axis(). SetLayout first
 * measures the children, then replaces sizes the group controls, and finally walks a cursor along
 * the main axis while writing anchors, size and position to each child. Activation and
 * deactivation only report a structure change to UiSystem.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

namespace engine {

void LayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    std::vector<RectTransform*> kids;
    for (Transform* t : self->children())
        if (t->gameObject()->activeSelf())
            if (auto* rt = dynamic_cast<RectTransform*>(t)) kids.push_back(rt);
    if (m_reverse) std::reverse(kids.begin(), kids.end());
    // Also protects the unsigned size() - 1 below from wrapping around.
    if (kids.empty()) return;
    Rect r = self->rect();
    const int main = axis(), cross = 1 - main;
    float inner[2] = {r.width - m_padding.horizontal(), r.height - m_padding.vertical()};
    bool control[2] = {m_controlWidth, m_controlHeight};
    bool expand[2] = {m_expandWidth, m_expandHeight};
    // Reads the anchor value as row * 3 + column: 5 gives x = 2 / 2 = 1 (right) and y = 1 / 2 =
    // 0.5 (middle).
    int a = static_cast<int>(m_alignment);
    float alignAt[2] = {static_cast<float>(a % 3) / 2.f,
                        static_cast<float>(a / 3) / 2.f}; // x: 0 left; y: 0 top

    // Sizes along both axes.
    std::vector<Vector2> sizes;
    float total = 0;
    for (RectTransform* k : kids) {
        // The resolved rect, not sizeDelta, so a child stretched by its anchors keeps its size
        // once they are collapsed to a point below.
        Rect kr = k->rect();
        Vector2 s{kr.width, kr.height};
        sizes.push_back(s);
        total += main == 0 ? s.x : s.y;
    }
    float spacingTotal = m_spacing * static_cast<float>(kids.size() - 1);
    if (control[main] && expand[main]) {
        // Inner width 320, spacing 10 and three children give (320 - 20) / 3 = 100 each.
        float each = std::max(0.f, (inner[main] - spacingTotal) / static_cast<float>(kids.size()));
        for (auto& s : sizes)
            (main == 0 ? s.x : s.y) = each;
        total = each * static_cast<float>(kids.size());
    }
    for (auto& s : sizes)
        if (control[cross] && expand[cross]) (cross == 0 ? s.x : s.y) = std::max(0.f, inner[cross]);

    float used = total + spacingTotal;
    // Free space is split by the alignment: 100 spare, centred, starts at 50. Children that
    // overflow start at the padding edge instead of a negative offset.
    float cursor = std::max(0.f, inner[main] - used) * alignAt[main];
    for (std::size_t i = 0; i < kids.size(); ++i) {
        RectTransform* k = kids[i];
        Vector2 s = sizes[i];
        float along = main == 0 ? s.x : s.y, across = cross == 0 ? s.x : s.y;
        float crossOffset = std::max(0.f, inner[cross] - across) * alignAt[cross];
        // Offsets of the child's top-left corner from the group's top-left corner (y down).
        float left = static_cast<float>(m_padding.left) + (main == 0 ? cursor : crossOffset);
        float top = static_cast<float>(m_padding.top) + (main == 0 ? crossOffset : cursor);
        Vector2 pv = k->pivot();
        k->anchorMin({0, 1});
        k->anchorMax({0, 1});
        k->sizeDelta(s);
        // Converts the top-left offsets to the pivot's position with y up: top 20, height 40 and
        // pivot 0.5 give y = -20 - 20 = -40.
        k->anchoredPosition({left + pv.x * s.x, -top - (1 - pv.y) * s.y});
        cursor += along + m_spacing;
    }
}

void LayoutGroup::OnEngineActivated() {
    UiSystem::StructureChanged();
}

void LayoutGroup::OnEngineDeactivated() {
    UiSystem::StructureChanged();
}

} // namespace engine
