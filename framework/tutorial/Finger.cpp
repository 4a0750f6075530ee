/*
 * Switches a hint finger between free and taken, shown and hidden, frozen and running, and
 * forwards animation requests to FingerUtils. Being taken does not make it visible: Ocupy only
 * clears the flag, and Show is a separate call.
 */
#include "framework/tutorial/Finger.h"

#include "engine/core/GameObject.h"
#include "framework/tutorial/FingerUtils.h"

namespace KWB_Tutorials {
namespace {

// None becomes an empty name, which FingerUtils reads as no clip.
std::string NameOf(FingerAnimations a) {
    return a == FingerAnimations::None ? std::string() : engine::EnumName(a);
}

} // namespace

void Finger::Pause() {
    if (auto* s = skeleton.get()) s->timeScale(0);
}

void Finger::Resume() {
    if (auto* s = skeleton.get()) s->timeScale(1);
}

void Finger::Hide() {
    gameObject()->SetActive(false);
}

void Finger::Show() {
    gameObject()->SetActive(true);
}

void Finger::Release() {
    avaliable = true;
    Hide();
}

void Finger::Ocupy() {
    avaliable = false;
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    SetAnimation(NameOf(anim), NameOf(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
    FingerUtils::SetSkeletalAnimation(skeleton.get(), anim, anim2, false, 0, 0, loop);
}

} // namespace KWB_Tutorials
