#pragma once
// Banner geometry where no real banner exists (development runs and the test provider's preview): a table of
// sample screens gives the banner's size on the current screen, placed at its position in screen pixels with
// y growing downwards; the preview is an immediate-mode button over that rectangle.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GUIStyle.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"

#include <optional>
#include <string>
#include <vector>

namespace KWB::ADS::Core {

/// The look of the ads kit's immediate-mode buttons: the engine's style (a font size of 0 keeps the
/// overlay's size).
using GUIButtonStyle = engine::GUIStyle;

class EditorBannerUtils {
public:
    struct BannerProp {
        /// Resolution width / height.
        float aspect = 0;
        /// Banner width in pixels / 320.
        float banner_scale = 1;
        engine::Vector2 resolution;

        BannerProp(engine::Vector2 res, float scale)
            : aspect(res.y != 0 ? res.x / res.y : 0), banner_scale(scale), resolution(res) {}
        float GetScreenScale(float w, float h) const;
        engine::Vector2 GetAdSizeOnScreen(AdSize ad_size, float w, float h) const;
    };

    /// In ascending order of aspect.
    std::vector<BannerProp> banner_aspects;

    EditorBannerUtils();

    engine::Vector2 GetAdSizeForCurrentScreen(AdSize ad_size) const;
    engine::Vector2 GetAdSizeForScreen(AdSize ad_size, float screen_width, float screen_height) const;
    /// The nearest entry (a tie goes to the higher one); none for an empty list.
    std::optional<BannerProp> GetBannerProp(float aspect) const;
    engine::Vector2 GetBannerTopLeftCorner(AdPosition ad_position, engine::Vector2 ad_size_px) const;
    engine::Rect GetBannerRect(AdSize banner_size, AdPosition banner_pos, int width, int height) const;
    /// Aspect 0: the current screen's entry.
    engine::Rect GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect) const;
    /// Also sets the drawing colour (white for an all-zero colour) with alpha 0.5.
    engine::Rect GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect,
                               engine::Color color) const;
    /// An immediate-mode button over the banner's rectangle, in `style` when given (else the skin's button),
    /// labelled in a development run only.
    /// @warning Call only from OnGUI.
    void DrawBannerRectGUI(AdSize banner_size, AdPosition banner_pos, float aspect = 0,
                           engine::Color color = engine::Color(0, 0, 0, 0), const std::string& label = "",
                           const GUIButtonStyle* style = nullptr) const;
};

} // namespace KWB::ADS::Core
