#pragma once
// Sets its canvas's scale factor: a constant factor, or scaled with the screen size against a reference
// resolution (matching width or height by a weight, expanding to fit the whole reference, or shrinking).
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Behaviour {
public:
    /// How the canvas scale is chosen.
    ScaleMode uiScaleMode() const { return m_mode; }
    void uiScaleMode(ScaleMode m) { m_mode = m; }
    /// The fixed factor of ConstantPixelSize.
    float scaleFactor() const { return m_scaleFactor; }
    void scaleFactor(float f) { m_scaleFactor = f; }
    /// The screen size the layout was made for (ScaleWithScreenSize).
    Vector2 referenceResolution() const { return m_reference; }
    /// Sets the reference resolution (a size below 1 pixel is clamped with a log line).
    void referenceResolution(Vector2 r);
    /// How width and height are weighed against the reference.
    ScreenMatchMode screenMatchMode() const { return m_match; }
    void screenMatchMode(ScreenMatchMode m) { m_match = m; }
    /// 0 matches the width, 1 the height, between blends them.
    float matchWidthOrHeight() const { return m_weight; }
    void matchWidthOrHeight(float w) { m_weight = w; }
    /// Sprite pixels per canvas unit at scale 1.
    float referencePixelsPerUnit() const { return m_refPpu; }
    void referencePixelsPerUnit(float v) { m_refPpu = v; }

    /// The factor for a screen of `w` x `h` pixels.
    float ComputeScale(float w, float h) const;

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_reference{800, 600};
    ScreenMatchMode m_match = ScreenMatchMode::MatchWidthOrHeight;
    float m_weight = 0;
    float m_refPpu = 100;
};

ENGINE_ENUM_NAMES(ScaleMode, {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                  {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
                  {ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"});
ENGINE_ENUM_NAMES(ScreenMatchMode, {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                  {ScreenMatchMode::Expand, "Expand"}, {ScreenMatchMode::Shrink, "Shrink"});

} // namespace engine
