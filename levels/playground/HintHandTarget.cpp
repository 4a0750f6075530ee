/*
 * Counts idle seconds for one target and then puts up its hint hand, while a count on the game
 * controller limits the hands of all targets to one at a time. beginHand starts the routine, and
 * the routine ends once it has called CreateHand. Stopping the routine leaves a hand that already
 * shows, so that takes DestroyHand as well.
 */
#include "levels/playground/HintHandTarget.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/flow/C_Game_Controller.h"

#include <cstdio>

int HintHandTarget::HandsShowing() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    return game ? game->countHintHand : 0;
}

std::string HintHandTarget::Format(engine::Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

engine::Routine HintHandTarget::StartHand() {
    for (;;) {
        // Sampled before the wait, so a hand that appears during this second does not void it.
        // CreateHand therefore checks the count again.
        const bool free = HandsShowing() == 0;
        co_await engine::WaitForSeconds(1);
        if (!free) continue;
        // A busy second is skipped without resetting the timer: 6 counted seconds stay 6 until the
        // other hand is gone.
        if (++timer >= 10) {
            timer = 0;
            CreateHand();
            co_return;
        }
    }
}

void HintHandTarget::CreateHand() {
    if (HandsShowing() != 0) return;
    if (handTemplate) {
        engine::GameObject* h = engine::Object::Instantiate(handTemplate.get(), transform()->position(),
                                                            engine::Quaternion::identity());
        h->transform()->SetParent(transform(), true);
        // Set after parenting, because it replaces the local position that SetParent worked out to
        // keep the world place.
        h->transform()->localPosition(handOffset());
        hand = h;
    }
    if (C_Game_Controller* game = C_Game_Controller::Instance()) game->countHintHand += 1;
}

void HintHandTarget::DestroyHand() {
    if (C_Game_Controller* game = C_Game_Controller::Instance()) game->countHintHand = 0;
    timer = 0;
    if (hand) engine::Object::Destroy(hand.get());
    hand.reset();
}

void HintHandTarget::beginHand() {
    stopHand();
    if (gameObject()->activeInHierarchy()) m_hand = StartCoroutine(StartHand());
}

void HintHandTarget::stopHand() {
    if (m_hand) StopCoroutine(m_hand);
    m_hand = {};
}
