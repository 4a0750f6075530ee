#pragma once
// A chooser of the engine's graphics quality level. The chosen level is shown (name and a fill) and stored in
// the preference "QualitySettingsLevel" at once, but applied to the engine only when the menu is disabled
// (and, from the preference, when the next menu is created).
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PointerClickHandler.h"

#include <string>

namespace KWB {

class QualitySettingsMenu : public engine::Behaviour {
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::RectTransform> fillProgress;
    engine::Ref<PointerClickHandler> increaseLevel;
    engine::Ref<PointerClickHandler> decreaseLevel;

    int targetLevel() const { return m_targetLevel; }
    int levelCount() const { return m_levelCount; }

    /// Shows and stores `level` (kept within 0 and levelCount) without applying it.
    void SetLevel(int level);
    void IncreaseLevel(engine::PointerEventData* data);
    void DecreseLevel(engine::PointerEventData* data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual std::string GetLevelName(int level);

private:
    int m_targetLevel = 0;
    int m_levelCount = 0;
};

} // namespace KWB
