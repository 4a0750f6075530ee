/*
 * Places slime balls and lamp posts, each by an even draw between two variants. canCreateLampPost
 * links the posts: placing a slimed one clears it, and the LampPostSlime event sets it again
 * through the handler subscribed here.
 */
#include "levels/playground/Playground_sity_slime.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "levels/playground/ByName.h"
#include "levels/playground/HazardEvents.h"

namespace {

void CallBall(engine::GameObject* ball, const char* method) {
    CallByName(ball, "SlimeBall_controller", method);
}

using D = engine::Delegate<void()>;

} // namespace

void Playground_sity_slime::SubscribeLeaf() {
    LampPostSlime::CanCreateLampPost += D(this, &Playground_sity_slime::ChangeCreateLampPostPossibility);
}

void Playground_sity_slime::UnsubscribeLeaf() {
    LampPostSlime::CanCreateLampPost -= D(this, &Playground_sity_slime::ChangeCreateLampPostPossibility);
}

void Playground_sity_slime::GenerateBall() {
    // Range gives 0 or 1: on 1 the big ball falls from posSky, on 0 the small one is pushed from
    // posMonster with a sound.
    if (engine::Random::Range(0, 2) == 1) {
        engine::GameObject* big = Take("SlimeBallBig", posSky.get());
        largeBall = big;
        CallBall(big, "FallBall");
    } else {
        PlayFx("slime");
        engine::GameObject* small = Take("SlimeBall", posMonster.get());
        smallBall = small;
        CallBall(small, "AddForceBall");
    }
}

void Playground_sity_slime::GenerateLampPosts() {
    // While the flag is clear a draw of 1 also leads to the free post, so a slimed post has an
    // even chance only when the flag is set.
    if (engine::Random::Range(0, 2) == 1 && canCreateLampPost) {
        if (!HideSlime.empty()) HideSlime();
        canCreateLampPost = false;
        engine::GameObject* post = Take("LampPostSlime", posLamp.get());
        lampPostSlime = post;
        if (!post) return;
        Attach(post, -1);
        // Switched on explicitly, so the collider works whatever state the post arrives in.
        if (auto* box = post->GetComponent<engine::BoxCollider2D>()) box->enabled(true);
    } else {
        engine::GameObject* post = Take("LampPostFree", posLamp.get());
        lampPostFree = post;
        if (post) Attach(post, -1);
    }
}
