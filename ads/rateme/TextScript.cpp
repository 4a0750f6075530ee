#include "ads/rateme/TextScript.h"

#include "ads/rateme/RateMeModule.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace RateMePlugin {

void TextScript::Awake() {
    txt = GetComponent<engine::Text>();
}

void TextScript::OnEnable() {
    if (engine::Text* t = txt.get()) t->text(RateMeModule::GetLocalisedText());
}

} // namespace RateMePlugin
