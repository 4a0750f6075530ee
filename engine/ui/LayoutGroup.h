#pragma once
// Places the active children of its object in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup) with padding and spacing, aligned inside the rectangle by childAlignment. With
// childControlWidth/Height the group also sets the children's sizes (sharing the free space when
// childForceExpand is on); otherwise children keep their own size. Resolved in the layout pass before render.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

/// Padding inside a layout group, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    /// Left plus right.
    int horizontal() const { return left + right; }
    /// Top plus bottom.
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    /// Space kept inside the group's edges.
    RectOffset padding() const { return m_padding; }
    void padding(RectOffset p) { m_padding = p; }
    /// Space between children.
    float spacing() const { return m_spacing; }
    void spacing(float s) { m_spacing = s; }
    /// Where the children sit when they do not fill the group.
    TextAnchor childAlignment() const { return m_alignment; }
    void childAlignment(TextAnchor a) { m_alignment = a; }
    /// Whether the group sets the children's widths.
    bool childControlWidth() const { return m_controlWidth; }
    void childControlWidth(bool v) { m_controlWidth = v; }
    /// Whether the group sets the children's heights.
    bool childControlHeight() const { return m_controlHeight; }
    void childControlHeight(bool v) { m_controlHeight = v; }
    /// Whether children share the spare width.
    bool childForceExpandWidth() const { return m_expandWidth; }
    void childForceExpandWidth(bool v) { m_expandWidth = v; }
    /// Whether children share the spare height.
    bool childForceExpandHeight() const { return m_expandHeight; }
    void childForceExpandHeight(bool v) { m_expandHeight = v; }
    /// Whether the children are laid out last first.
    bool reverseArrangement() const { return m_reverse; }
    void reverseArrangement(bool v) { m_reverse = v; }

    /// Places the children now.
    void SetLayout();

protected:
    /// Marks the canvases' lists out of date (see UiSystem).
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;
    /// 0: a row, 1: a column.
    virtual int axis() const = 0;

private:
    RectOffset m_padding;
    float m_spacing = 0;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_expandWidth = true;
    bool m_expandHeight = true;
    bool m_reverse = false;
};

} // namespace engine
