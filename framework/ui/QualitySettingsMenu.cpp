/*
 * Lets the player step through the engine's quality levels while delaying the costly part, the
 * change itself. Awake applies the stored level and connects the two buttons, OnEnable starts from
 * the engine's current level, and each step goes through SetLevel, which updates the display and
 * the preference. OnDisable finally hands the target level to the engine.
 */
#include "framework/ui/QualitySettingsMenu.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/QualitySettings.h"

#include <algorithm>

namespace KWB {

namespace {
// `count` is -1 when the engine lists no levels, and std::clamp needs an upper bound no lower than
// the lower one, hence the max with 0.
int Clamp(int level, int count) {
    return std::clamp(level, 0, std::max(count, 0));
}
} // namespace

void QualitySettingsMenu::Awake() {
    using engine::QualitySettings;
    // This is the highest index, not the number of levels: four names give 3.
    m_levelCount = static_cast<int>(QualitySettings::names().size()) - 1;
    int current = QualitySettings::GetQualityLevel();
    // A stored level outside the engine's levels is clamped before it is applied.
    int saved = Clamp(engine::PlayerPrefs::GetInt(settingLevelPref, current), m_levelCount);
    if (saved != current) QualitySettings::SetQualityLevel(saved, false);
    if (increaseLevel)
        increaseLevel->click.Add(PointerClickHandler::ClickAction(this, &QualitySettingsMenu::IncreaseLevel));
    if (decreaseLevel)
        decreaseLevel->click.Add(PointerClickHandler::ClickAction(this, &QualitySettingsMenu::DecreseLevel));
}

void QualitySettingsMenu::OnEnable() {
    // Relies on Awake having set the level count and applied the stored level; otherwise this
    // would overwrite the preference with another level.
    SetLevel(engine::QualitySettings::GetQualityLevel());
}

void QualitySettingsMenu::OnDisable() {
    engine::QualitySettings::SetQualityLevel(m_targetLevel, true);
}

void QualitySettingsMenu::SetLevel(int level) {
    m_targetLevel = Clamp(level, m_levelCount);
    // With a single level the fill shows full.
    float fill =
        m_levelCount > 0 ? static_cast<float>(m_targetLevel) / static_cast<float>(m_levelCount) : 1.f;
    // The fill grows by moving its right anchor: level 1 of a highest index 3 puts it at a third
    // of the parent's width.
    if (fillProgress) fillProgress->anchorMax({fill, 1});
    if (levelName) levelName->text(GetLevelName(m_targetLevel));
    engine::PlayerPrefs::SetInt(settingLevelPref, m_targetLevel);
}

void QualitySettingsMenu::IncreaseLevel(engine::PointerEventData*) {
    if (m_targetLevel < m_levelCount) SetLevel(m_targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(engine::PointerEventData*) {
    if (m_targetLevel > 0) SetLevel(m_targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) {
    const auto& names = engine::QualitySettings::names();
    // With no names at all the clamped level is still 0, so this test is what prevents a read past
    // the end.
    if (level < 0 || level >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(level)];
}

} // namespace KWB
