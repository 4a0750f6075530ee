/*
 * Gives the object named "Perecotipole" its own flight and end, and passes taps and contacts of
 * objects with other names on to CityMissile. The pole slides left by a tween until it is off the
 * screen or is destroyed on the way. Both ends stop the "shyx 2" sound and return the pole, but
 * only the DestroyPole() without an argument bursts it.
 */
#include "levels/playground/BombMissile.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/ui/GetScreen.h"
#include "game/flow/GameTweens.h"

bool Spike_controller::isPole() const {
    return gameObject()->name() == "Perecotipole";
}

void Spike_controller::MovePerecotiPole(engine::Transform*) {
    auto* source = GetComponent<engine::AudioSource>();
    if (source) source->Play();
    if (!rb) return;
    engine::Ref<Spike_controller> self(this);
    engine::Ref<engine::AudioSource> sound(source);
    Keep(GameTweens::Join(engine::tween::MoveX(rb.get(), KWB::GetScreen::left() - 3, 3)
                              .WithEase(engine::tween::Ease::Linear)
                              .OnComplete([self, sound] {
                                  if (sound) sound->Stop();
                                  // The argument picks the quiet overload: the pole is now 3 units
                                  // beyond the left screen edge, where a burst would not be seen.
                                  if (self) self->DestroyPole(false);
                              })));
}

void Spike_controller::DestroyPole() {
    KWB::Audio::AudioControllerBase::StopSound("shyx 2");
    PlayFx("Space-shap-trash");
    posSplash = transform();
    const engine::Vector3 at = transform()->position();
    if (!ReturnSelf()) return;
    Burst("BrownCloud", at, ground ? ground->transform() : nullptr);
}

void Spike_controller::DestroyPole(bool) {
    KWB::Audio::AudioControllerBase::StopSound("shyx 2");
    ReturnSelf();
}

void Spike_controller::Tapped() {
    if (!isPole()) return CityMissile::Tapped();
    DestroyPole();
    Point();
}

void Spike_controller::Touched(engine::GameObject* other) {
    if (!isPole()) return CityMissile::Touched(other);
    // Unlike a tap, a hero shot or the hero himself destroys the pole without Point().
    if (IsHeroShot(other->tag()) || other->tag() == "Personage") DestroyPole();
}
