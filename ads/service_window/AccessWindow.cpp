#include "ads/service_window/AccessWindow.h"

#include "ads/mediation/AdsManager.h"
#include "ads/service_window/ServiceAccessCode.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace KWB {

namespace {
engine::RectTransform* MakeCanvas() {
    return CanvasConstructor::CreateCanvas("AccessWindow", engine::RenderMode::ScreenSpaceOverlay, -500);
}
} // namespace

HiddenInformation::AccessWindow::AccessWindow(std::string password, SuccessCallback onSuccses,
                                              std::string succsesArg_, bool destroyWindowOnSuccses_)
    : CanvasConstructor("AccessWindow", MakeCanvas()), targetValue(std::move(password)),
      destroyWindowOnSuccses(destroyWindowOnSuccses_), succsesArg(std::move(succsesArg_)) {
    if (onSuccses) OnSuccses += std::move(onSuccses);
    if (!ServiceAccessCode::IsWellFormed(targetValue))
        engine::Log::Warning("HiddenInformation: the service access code is not set; every code is refused");
    engine::RectTransform* base = baseTran.get();
    m_canvas = engine::Ref<engine::GameObject>(base->parent()->gameObject());
    base->anchorMin({0.2f, 0.2f});
    base->anchorMax({0.8f, 0.8f});
    auto* column = base->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing(10);
    column->childControlWidth(true);
    column->childControlHeight(true);
    column->childForceExpandWidth(true);
    column->childForceExpandHeight(true);

    engine::InputField* field = AddInputField(base);
    field->contentType(engine::InputContentType::Pin);
    field->inputType(engine::InputType::Password);
    field->onEndEdit().AddListener([this](std::string text) { CheckValidPassword(text); });
    passwordInput = engine::Ref<engine::InputField>(field);
    AddButton(base, "Enter", ClickCallback(this, &AccessWindow::CheckValidPassword));
    AddButton(base, "Cancel", ClickCallback(this, &AccessWindow::LoadFirstScene));
}

void HiddenInformation::AccessWindow::CheckValidPassword() {
    if (engine::InputField* field = passwordInput.get()) CheckValidPassword(field->text());
}

void HiddenInformation::AccessWindow::CheckValidPassword(const std::string& content) {
    if (OnSuccses.empty() || !ServiceAccessCode::Check(targetValue, content)) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccses.Raise(succsesArg);
}

void HiddenInformation::AccessWindow::DestroyWindow() {
    if (engine::GameObject* canvas = m_canvas.get()) engine::Object::Destroy(canvas);
}

void HiddenInformation::AccessWindow::LoadFirstScene() {
    AdsManager::ResetLastInterstitialTime();
    engine::SceneManager::LoadScene(succsesArg);
}

} // namespace KWB
