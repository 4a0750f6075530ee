#pragma once
// Shared pieces of the hint-finger tests: the game's finger template, a few steps and what the finger plays.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "framework/tutorial/Finger.h"
#include "framework/tutorial/FingerManager.h"
#include "framework/tutorial/FingerTutorial.h"
#include "framework/tutorial/FingerUtils.h"

#include <memory>
#include <string>
#include <vector>

class TutorialFixture : public engine::testing::EngineFixture {
protected:
    using Tutorial = KWB_Tutorials::FingerTutorial;
    using StepPtr = Tutorial::Step;

    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NE(FingerManager::fingerPrefab(), nullptr); // measures the lengths too
    }

    /// The name of the animation on the finger's track 0 ("" when none).
    static std::string Playing(const KWB_Tutorials::Finger* f) {
        if (!f || !f->skeleton.get()) return "";
        auto e = f->skeleton.get()->animationState().GetCurrent(0);
        return e ? e->animationName() : "";
    }
    static const engine::SkeletonData* PrefabData() {
        auto* f = FingerManager::fingerPrefab()->GetComponent<KWB_Tutorials::Finger>();
        return f && f->skeleton.get() ? f->skeleton.get()->skeletonData() : nullptr;
    }
    static bool Shown(const KWB_Tutorials::Finger* f) { return f && f->gameObject()->activeSelf(); }

    /// The index of the tutorial's current step, -1 for none.
    static int Current(const Tutorial& t) {
        for (std::size_t i = 0; i < t.primitiveList.size(); ++i)
            if (t.primitiveList[i] == t.activePrimitive) return static_cast<int>(i);
        return -1;
    }
    /// Records the index of each step as it starts playing (its tween's start).
    static std::shared_ptr<std::vector<int>> RecordStarts(const std::vector<StepPtr>& steps) {
        auto log = std::make_shared<std::vector<int>>();
        for (std::size_t i = 0; i < steps.size(); ++i)
            steps[i]->OnStart([log, i] { log->push_back(static_cast<int>(i)); });
        return log;
    }
};
