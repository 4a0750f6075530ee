#pragma once
// Shows the current language's flag (sprites named after languages) and its own name, following the
// language event while enabled; can build a row of language toggles from a template.
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Languages.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KWB::Localization {

class LangButton : public engine::Behaviour {
public:
    using Language = Languages::Language;

    std::vector<std::shared_ptr<engine::Sprite>> lang_array;
    std::map<Language, int> lang_icons;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::GameObject> parentSettings;
    engine::Ref<engine::Transform> toggles_parrent;
    std::shared_ptr<engine::GameObject> toggle_template;
    engine::Ref<engine::Text> language_text;

    /// The flag of `lang`, or null (with an error line).
    std::shared_ptr<engine::Sprite> GetLangSprite(Language lang);
    /// The language's own name ("Язык: Русский"), or "Language: " and the name.
    static std::string GetLangText(Language lang);
    engine::Image* GetButtonImage() const { return img.get(); }
    /// Rebuilds one toggle per flag under `toggles_parrent`.
    void SpawnToggles();
    /// Shows the flag and the name of `lang`.
    void SetSprite(Language lang);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildIcons();
};

} // namespace KWB::Localization
