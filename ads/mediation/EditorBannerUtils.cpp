/*
 * Works out where a banner would lie on the current screen and how large it would be, then draws a
 * button there. The screen's aspect picks a sample entry from a table, the entry scales the ad
 * size to pixels, and the position turns that size into a top left corner. The rectangle overloads
 * differ in how the entry is chosen, and the drawing method goes through the one that also sets
 * the colour. The table is filled in the constructor and is only read after that by the const
 * methods here.
 */
#include "ads/mediation/EditorBannerUtils.h"

#include "engine/platform/Screen.h"
#include "engine/ui/GUI.h"
#include "framework/core/Utils.h"

#include <algorithm>

namespace KWB::ADS::Core {

using engine::Vector2;

namespace {
float ScreenW() {
    return static_cast<float>(engine::Screen::width());
}
float ScreenH() {
    return static_cast<float>(engine::Screen::height());
}
} // namespace

// Compares the longer sides, so a portrait screen scales like the same screen in landscape: the
// 1920x1080 entry on a 540x960 screen gives 960 / 1920 = 0.5. An entry without a resolution gives
// 0 and so a banner of no height.
float EditorBannerUtils::BannerProp::GetScreenScale(float w, float h) const {
    const float res = std::max(resolution.x, resolution.y);
    return res > 0 ? std::max(w, h) / res : 0.f;
}

// The entry's banner scale holds at its own resolution and the screen scale carries it over to w x
// h. With the 1280x640 entry on a 1280x640 screen the scale is 1 * 2, so a 320x50 ad becomes
// 640x100.
Vector2 EditorBannerUtils::BannerProp::GetAdSizeOnScreen(AdSize ad_size, float w, float h) const {
    const float scale = GetScreenScale(w, h) * banner_scale;
    // Adaptive and smart banners span the current screen's width, so only their height is scaled.
    if (ad_size == AdSize::Adaptive_banner()) return {ScreenW(), 50 * scale};
    if (ad_size == AdSize::Smart_banner() || ad_size == AdSize(0, 0)) return {ScreenW(), 40 * scale};
    return {static_cast<float>(ad_size.w) * scale, static_cast<float>(ad_size.h) * scale};
}

EditorBannerUtils::EditorBannerUtils() {
    // Must stay in ascending aspect order (about 1.33, 1.67, 1.78, 2 and 2.06), because
    // GetBannerProp stops at the first entry that is not below the aspect sought.
    banner_aspects = {
        BannerProp({2048, 1536}, 2),    // 640 x 100
        BannerProp({800, 480}, 1.5f),   // 480 x 75
        BannerProp({1920, 1080}, 3.3f), // 960 x 150 times 1.1
        BannerProp({1280, 640}, 2),     // 640 x 100
        BannerProp({1110, 540}, 1.65f), // 480 x 75 times 1.1
    };
}

// Looks at the two neighbours of the aspect: 1.7 lies about 0.03 above 800x480 and 0.08 below
// 1920x1080, so 800x480 is taken. Values outside the table get the first or last entry.
std::optional<EditorBannerUtils::BannerProp> EditorBannerUtils::GetBannerProp(float aspect) const {
    if (banner_aspects.empty()) return std::nullopt;
    for (std::size_t i = 0; i < banner_aspects.size(); ++i) {
        const BannerProp& here = banner_aspects[i];
        if (here.aspect < aspect) continue;
        if (i == 0) return here;
        const BannerProp& before = banner_aspects[i - 1];
        return (aspect - before.aspect < here.aspect - aspect) ? before : here;
    }
    return banner_aspects.back();
}

Vector2 EditorBannerUtils::GetAdSizeForScreen(AdSize ad_size, float screen_width, float screen_height) const {
    // Long side over short side makes the aspect independent of orientation; a short side of 0
    // gives aspect 0, which ends at the first entry instead of dividing by zero.
    const float lo = std::min(screen_width, screen_height);
    auto prop = GetBannerProp(lo > 0 ? std::max(screen_width, screen_height) / lo : 0.f);
    return prop ? prop->GetAdSizeOnScreen(ad_size, screen_width, screen_height) : Vector2(0, 0);
}

Vector2 EditorBannerUtils::GetAdSizeForCurrentScreen(AdSize ad_size) const {
    return GetAdSizeForScreen(ad_size, ScreenW(), ScreenH());
}

// Takes a size already in pixels. On a 1920x1080 screen a 1056x165 banner at Bottom_Centered
// starts at x = 960 - 528 = 432 and y = 1080 - 165 = 915. Positions without a case of their own go
// to the top left.
Vector2 EditorBannerUtils::GetBannerTopLeftCorner(AdPosition ad_position, Vector2 sz) const {
    const float w = ScreenW();
    const float h = ScreenH();
    switch (ad_position) {
    case AdPosition::Top_Centered:
        return {w / 2 - sz.x / 2, 0};
    case AdPosition::Top_Left:
        return {0, 0};
    case AdPosition::Top_Right:
        return {w - sz.x, 0};
    case AdPosition::Bottom_Centered:
        return {w / 2 - sz.x / 2, h - sz.y};
    case AdPosition::Bottom_Left:
        return {0, h - sz.y};
    case AdPosition::Bottom_Right:
        return {w - sz.x, h - sz.y};
    default:
        return {0, 0};
    }
}

engine::Rect EditorBannerUtils::GetBannerRect(AdSize banner_size, AdPosition banner_pos, int width,
                                              int height) const {
    const Vector2 sz = GetAdSizeForScreen(banner_size, static_cast<float>(width), static_cast<float>(height));
    const Vector2 corner = GetBannerTopLeftCorner(banner_pos, sz);
    return {corner.x, corner.y, sz.x, sz.y};
}

engine::Rect EditorBannerUtils::GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect) const {
    Vector2 sz;
    if (aspect == 0) {
        sz = GetAdSizeForCurrentScreen(banner_size);
    } else if (auto prop = GetBannerProp(aspect)) {
        sz = prop->GetAdSizeOnScreen(banner_size, ScreenW(), ScreenH());
    }
    const Vector2 corner = GetBannerTopLeftCorner(banner_pos, sz);
    return {corner.x, corner.y, sz.x, sz.y};
}

engine::Rect EditorBannerUtils::GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect,
                                              engine::Color color) const {
    // Only a colour with all four parts at 0 counts as not given; a red with alpha 0 stays red and
    // gets the alpha below.
    if (color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0) color = engine::Color::white();
    color.a = 0.5f;
    engine::GUI::color(color);
    return GetBannerRect(banner_size, banner_pos, aspect);
}

void EditorBannerUtils::DrawBannerRectGUI(AdSize banner_size, AdPosition banner_pos, float aspect,
                                          engine::Color color, const std::string& label,
                                          const GUIButtonStyle* style) const {
    // Replaced before the rectangle is computed, so that both the size and the label are those of
    // a standard banner.
    if (banner_size == AdSize(0, 0)) banner_size = AdSize::Standard_banner_320x50();
    const engine::Rect rect = GetBannerRect(banner_size, banner_pos, aspect, color);
    // Its labels are for development runs; a plain run shows only the place a banner takes.
    const std::string text = Utils::isEditor() ? label + banner_size.ToString() +
                                                     "\nDebug content overlap at\n4:3 and 37x18 ratios"
                                               : std::string();
    if (style)
        engine::GUI::Button(rect, text, *style);
    else
        engine::GUI::Button(rect, text);
}

} // namespace KWB::ADS::Core
