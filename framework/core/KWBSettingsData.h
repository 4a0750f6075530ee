#pragma once
// The project settings asset (resource "ProjectSettings"). The values below are the code defaults; a field
// missing from the file keeps its default.
#include "engine/input/KeyCode.h"
#include "framework/core/AudioGroupSettings.h"
#include "framework/localization/Languages.h"
#include "framework/localization/TextFormat.h"
#include "framework/scenes/PathInfo.h"
#include "framework/scenes/TransitionMethod.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KWB {

class KWBSettingsData {
public:
    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Languages::Language audio_standard_lang = Languages::Language::Russian;
    std::vector<Audio::AudioGroupSettings> audio_groups = {
        {false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
    std::string android_analytics_id;
    std::string ios_analytics_id;
    std::string ads_target_group;
    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    TransitionMethod transition_method = TransitionMethod::Tween;
    std::vector<Languages::Language> available_languages = {Languages::Language::English,
                                                            Languages::Language::Russian};
    std::vector<Languages::Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};
    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    std::uint32_t custom_global_assets_version = 0xFFFFFFFFu;
    std::vector<PathInfo> asssetbundle_pathes;
    std::uint8_t popul_notify_style = 1;
    std::string popul_notify_background_res;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    engine::KeyCode resized_capture_hotkey = engine::KeyCode::F12;
    bool locking_capture_aspects = false;
    /// The iOS store's app page, followed by the store id (empty: no iOS store links).
    std::string ios_store_url = "https://apps.apple.com/app/id";
    /// The deep-link service of iOS store links with campaign tags (empty: the plain store link).
    std::string ios_deep_link_url = "https://kwb.page.link/";

    /// ios_analytics_id on the iPhone, android_analytics_id on Android, otherwise empty.
    std::string analytics_id() const;
    /// 1 for the unset value (all bits), the application's version number for 0, else the field.
    std::uint32_t global_assets_version() const;
    /// Empty for the unset value, else global_assets_version() as decimal text.
    std::string global_assets_version_folder() const;

    /// The file form of custom_global_assets_version: -1 (or any negative number) is the unset value.
    std::int64_t customGlobalAssetsVersionValue() const { return custom_global_assets_version; }
    void customGlobalAssetsVersionValue(std::int64_t v) {
        custom_global_assets_version = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v));
    }
};

} // namespace KWB
